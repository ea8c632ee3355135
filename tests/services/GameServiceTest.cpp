// The game service and the JSON client against a local server standing in for the game server, the two geo
// services and the event server.
#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include <thread>

#include "LocalGameServer.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LocalServers.h"
#include "engine/services/ServiceLog.h"
#include "frame/util/Clock.h"
#include "frame/util/TarnixUtils.h"
#include "services/HttpClient.h"
#include "services/Pmz.h"
#include "services/ServiceSettings.h"
#include "services/ZtSEvent.h"

using engine::PlayerPrefs;
using svctest::LocalGameServer;
using svctest::Reply;
using svctest::StepUntil;
using tarnix::HttpClient;
using tarnix::Pmz;
using tarnix::ServiceSettings;

namespace {

// Gives a test its own local server and points the service settings at it. One server plays four
// roles, told apart by path prefix, so a test scripts replies and counts requests by path.
class GameService : public ::testing::Test {
  protected:
    void SetUp() override {
        ServiceSettings& s = ServiceSettings::current();
        s.gameServer = server.Base("/game");
        s.geoService1 = server.Base("/geo1/");
        s.geoService2 = server.Base("/geo2/");
        s.eventServer = server.Base("/ev/");
        // Seconds allowed for a request. Tests that need a time-out lower it to 0.5, and the one
        // with a huge answer raises it to 20; TearDown undoes either.
        s.requestTimeout = 2.0f;
    }
    // The settings and the clock correction outlive the fixture. Without this the next test would
    // use the address of a server that is gone, and the hour added in ServerTimeCorrectsTheClock
    // would shift later timestamps.
    void TearDown() override {
        ServiceSettings::Reset();
        tarnix::Utils::ClearServerCorrection();
    }
    static bool Settled() { return HttpClient::instance()->pending() == 0; }
    // Steps until the client has nothing left in flight.
    static void Settle() {
        // A failed ASSERT returns from this helper, not from the test that called it, so the test
        // is marked failed but runs on to its next line.
        ASSERT_TRUE(StepUntil([] { return Settled(); }));
    }

    LocalGameServer server;
};

// The marker text keeps a parameter that was not sent apart from one sent with an empty value.
std::string Param(const svctest::Seen& s, const std::string& key) {
    auto it = s.params.find(key);
    return it == s.params.end() ? "(absent)" : it->second;
}

// Lists the keys of the raw, undecoded query in the order sent, duplicates included. A value whose
// & was not encoded shows up as an extra key: "gv=1&gm=9" gives gv and gm, "gv=1%26gm%3D9" gives
// gv alone.
std::vector<std::string> Keys(const std::string& query) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty query yields one empty key, and
    // "a=1&" yields "a" and then an empty key.
    while (start <= query.size()) {
        auto amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        keys.push_back(pair.substr(0, pair.find('=')));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return keys;
}

}  // namespace

TEST_F(GameService, UserIdAndCountryDefaults) {
    std::string uid = Pmz::instance()->UID();
    ASSERT_EQ(uid.size(), 24u);
    EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Pmz::instance()->ADID(), uid) << "no advertising id: the user id stands in";
    // Reset plays the part of a restart. The id is saved first, so that the same one can be read
    // back afterwards instead of a new one being made.
    PlayerPrefs::Save();
    engine::Application::Reset();
    EXPECT_EQ(Pmz::instance()->UID(), uid) << "kept across restarts";

    engine::Device::setSystemLanguage(engine::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Pmz::Geo(), "CN");
    engine::Device::setSystemLanguage(engine::SystemLanguage::English);
    EXPECT_EQ(Pmz::Geo(), "?\?");
    EXPECT_FALSE(Pmz::IsChinese());
    // With no tick recorded the time is the lowest int, a value no real tick can have. Once
    // updated it is compared as a double with 2 s of room, as the two clock readings are taken at
    // different moments.
    EXPECT_EQ(Pmz::LastTickTime(), std::numeric_limits<int>::min());
    Pmz::UpdateLastTickTime();
    EXPECT_NEAR(Pmz::LastTickTime(), static_cast<double>(tarnix::Utils::timestamp()), 2);
}

// An answer that arrives but holds no usable country moves the look-up on to the next service, in
// the order geo1, geo2, geo.php. A request that fails, such as the 500, ends the attempt at once,
// so the other two are not asked.
TEST_F(GameService, CountryLookupChain) {
    struct Case {
        const char* name;
        Reply geo1, geo2, geoPhp;
        const char* stored;  // empty: nothing found
        // How many requests this case adds at the second and third step; 0 means the look-up ended
        // before it got there.
        int geo2Asked, geoPhpAsked;
    } cases[] = {
        {"first answers", {200, R"({"status":"success","countryCode":"DE"})"}, {}, {}, "DE", 0, 0},
        {"first fails, second answers",
         {200, R"({"status":"fail","countryCode":"DE"})"},
         {200, R"({"country":"FR"})"},
         {},
         "FR",
         1,
         0},
        {"both fail, geo.php answers",
         {200, "not json"},
         {200, R"({"country":""})"},
         {200, "BR"},
         "BR",
         1,
         1},
        {"a garbage country is a failed step",
         {200, R"({"status":"success","countryCode":"D<E>&x=1"})"},
         {200, R"({"country":"not a country"})"},
         {200, "<html>error</html>"},
         "",
         1,
         1},
        {"a network failure stops the attempt", {500, "oops"}, {}, {}, "", 0, 0},
        {"a long answer is logged shortened",
         {200, R"({"status":"success","countryCode":"DE","pad":")" + std::string(100000, 'x') + "\"}"},
         {},
         {},
         "DE",
         0,
         0},
    };
    for (const Case& c : cases) {
        // Both lines are needed to start a case afresh: the restart clears the updated flag of the
        // case before, and deleting the key removes a country that was stored by it.
        engine::Application::Reset();
        PlayerPrefs::DeleteKey(Pmz::GEO_KEY);
        server.Script("/geo1/json", {c.geo1});
        server.Script("/geo2/json", {c.geo2});
        server.Script("/game/geo.php", {c.geoPhp});
        // The server's list of requests grows over the whole test, so a case is measured by the
        // difference from these counts.
        std::size_t geo2Before = server.seen("/geo2/json").size(),
                    phpBefore = server.seen("/game/geo.php").size();
        engine::LogCapture log;
        Pmz::instance()->RequestGeo();
        Settle();
        EXPECT_EQ(static_cast<int>(server.seen("/geo2/json").size() - geo2Before), c.geo2Asked) << c.name;
        EXPECT_EQ(static_cast<int>(server.seen("/game/geo.php").size() - phpBefore), c.geoPhpAsked) << c.name;
        // Tests the first character: an empty text means that no country may be stored and the
        // updated flag must stay false.
        if (*c.stored) {
            EXPECT_EQ(PlayerPrefs::GetString(Pmz::GEO_KEY, "(none)"), c.stored) << c.name;
            EXPECT_TRUE(Pmz::instance()->GeoUpdated()) << c.name;
            EXPECT_TRUE(log.Has(engine::LogType::Log, std::string("Geo OK: ") + c.stored)) << c.name;
        } else {
            EXPECT_FALSE(PlayerPrefs::HasKey(Pmz::GEO_KEY)) << c.name;
            EXPECT_FALSE(Pmz::instance()->GeoUpdated()) << c.name;
        }
        if (c.geo1.status == 500) {
            EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "reported once";
        }
        // An answer may be quoted up to kLogAnswerChars; the further 40 leave room for the words
        // around it. The case with 100000 characters of padding would break this bound if its
        // answer were logged whole.
        for (auto type : {engine::LogType::Log, engine::LogType::Warning, engine::LogType::Error})
            for (auto& m : log.messages(type)) EXPECT_LT(m.size(), engine::kLogAnswerChars + 40u) << c.name;
    }
}

// The two scripted replies are used in turn, a failure and then PT. Steps of 29 s and 1.5 s fall
// on either side of the interval: nothing is asked at 29, and the second request goes out by 30.5.
// After the success a further 31 s brings no third one.
TEST_F(GameService, InitRepeatsTheLookupEvery30SecondsUntilItSucceeds) {
    server.Script("/geo1/json", {{500, ""}, {200, R"({"status":"success","countryCode":"PT"})"}});
    Pmz::instance()->Init();
    // A second Init must not start a look-up of its own, which the count of one request below
    // confirms.
    Pmz::instance()->Init();
    // The country is two question marks here, as none is known yet. The backslash keeps the second
    // one and the bracket from forming the trigraph for a closing square bracket.
    EXPECT_TRUE(engine::ServiceLog::Contains("analytics.Start((set), ?\?)"))
        << "the app id stays out of the log";
    Settle();
    EXPECT_EQ(server.seen("/geo1/json").size(), 1u);
    EXPECT_FALSE(Pmz::instance()->GeoUpdated());
    engine::Application::Step(29.0f);
    Settle();
    EXPECT_EQ(server.seen("/geo1/json").size(), 1u);
    engine::Application::Step(1.5f);
    Settle();
    EXPECT_EQ(server.seen("/geo1/json").size(), 2u);
    EXPECT_EQ(Pmz::Geo(), "PT");
    engine::Application::Step(31.0f);
    Settle();
    EXPECT_EQ(server.seen("/geo1/json").size(), 2u) << "no look-up after a success";
}

TEST_F(GameService, ServerTimeCorrectsTheClock) {
    // Cut to whole seconds because %S would print a fraction for a finer time point, and the reply
    // is meant to read like 2024-05-01T10:20:30Z.
    auto ahead =
        std::chrono::floor<std::chrono::seconds>(frame::util::Clock::utcNow() + std::chrono::hours(1));
    server.Script("/game/dt", {{200, fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", ahead)}});
    Pmz::instance()->RequestDatetime();
    Settle();
    std::int64_t phone =
        std::chrono::duration_cast<std::chrono::seconds>(frame::util::Clock::utcNow().time_since_epoch())
            .count();
    // The corrected time less the device's own is the hour the server was ahead. The 3 s of room
    // cover the cut fraction and the time the request took.
    EXPECT_NEAR(static_cast<double>(tarnix::Utils::timestamp() - phone), 3600.0, 3.0);

    // An answer that is no time is said in one short line.
    server.Script("/game/dt", {{200, std::string(100000, '7')}});
    engine::LogCapture log;
    Pmz::instance()->RequestDatetime();
    Settle();
    // The line quotes the first kLogAnswerChars digits and then gives the full size, so the log
    // stays short but still tells how long the answer was.
    EXPECT_TRUE(log.Has(
        engine::LogType::Error,
        "Cant parse serverTimeISO8601: " + std::string(engine::kLogAnswerChars, '7') + "... (100000 bytes)"));
}

TEST_F(GameService, EventsSentRefusedAndFailedAreKeptAndResentInOrder) {
    // A version that looks like a further parameter: unencoded, it would put a second gm into the
    // query.
    engine::Application::setVersion("1.2&gm=9");
    // Short enough for the last case, whose reply is held back by 1200, to run into the time-out.
    ServiceSettings::current().requestTimeout = 0.5f;
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        bool accepted, kept;
    } cases[] = {
        {"accepted", {{200, "OK"}}, true, false},
        {"refused (lower case)", {{200, "ok"}}, false, true},
        {"failed over HTTP", {{503, "busy"}}, false, true},
        {"timed out", {{200, "OK", 1200}}, false, true},
    };
    std::vector<std::string> keptData;
    int n = 0;
    for (const Case& c : cases) {
        server.Script("/game/pmzse", c.replies);
        // The data tries to bring in its own ec and holds a line break, which is also what
        // separates the entries of the stored list. It must arrive whole and come back whole after
        // the restart.
        std::string data = std::string("lv=") + std::to_string(++n) + "&ec=99\nnext";
        int answers = 0;
        bool accepted = false, onMain = true;
        auto main = std::this_thread::get_id();
        std::size_t before = server.seen("/game/pmzse").size();
        // This overload takes the event's time, so ts is known beforehand: 1001 for the first case
        // up to 1004 for the last.
        Pmz::instance()->LogEvent(1000 + n, Pmz::EVT_TICK, data, [&](bool ok) {
            ++answers;
            accepted = ok;
            onMain = onMain && std::this_thread::get_id() == main;
        });
        ASSERT_TRUE(StepUntil([&] { return answers > 0; })) << c.name;
        // Steps on for a moment after the first answer, so that a callback run twice would be
        // counted.
        svctest::StepFor(0.05);
        EXPECT_EQ(answers, 1) << c.name;
        EXPECT_TRUE(onMain) << c.name;
        EXPECT_EQ(accepted, c.accepted) << c.name;
        if (c.kept) keptData.push_back(data);

        // Every value is encoded: the outside texts neither add nor change parameters.
        ASSERT_EQ(server.seen("/game/pmzse").size(), before + 1) << c.name;
        auto seen = server.seen("/game/pmzse").back();
        // The raw keys show that nothing was added, and the decoded values below show that nothing
        // was changed: ec is still 2, not 99, and gm is 1, not 9.
        EXPECT_EQ(Keys(seen.query),
                  (std::vector<std::string>{"id", "ad", "pf", "ab", "gv", "ec", "ed", "ts", "gm"}));
        EXPECT_EQ(Param(seen, "ed"), data);
        EXPECT_EQ(Param(seen, "gv"), "1.2&gm=9");
        EXPECT_EQ(Param(seen, "gm"), "1");
        EXPECT_EQ(Param(seen, "ec"), "2");
        EXPECT_EQ(Param(seen, "ts"), std::to_string(1000 + n));
        EXPECT_EQ(Param(seen, "id"), Pmz::instance()->UID());
    }

    // A refused connection is kept too.
    ServiceSettings::current().gameServer = "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/";
    int answers = 0;
    // One number tells both outcome and count: 1 is a single failure, 2 would be two of them, and
    // 100 an acceptance.
    Pmz::instance()->LogEvent(Pmz::EVT_FOCUS_LOSE, "closed&port", [&](bool ok) { answers += ok ? 100 : 1; });
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
    EXPECT_EQ(answers, 1);
    keptData.push_back("closed&port");

    // After a restart the stored list is resent in order, with its data whole.
    PlayerPrefs::Save();
    engine::Application::Reset();
    // SetUp gives this address without the closing slash. Both forms must lead to /game/pmzse.
    ServiceSettings::current().gameServer = server.Base("/game/");
    server.Script("/game/pmzse", {{200, "OK"}});
    std::size_t before = server.seen("/game/pmzse").size();
    // One call resends one event. Settling between calls keeps one request under way at a time, so
    // the order seen by the server is the order of the list: the second, third and fourth case,
    // then closed&port.
    for (std::size_t i = 0; i < keptData.size(); ++i) {
        Pmz::instance()->ResendEvent();
        Settle();
    }
    auto seen = server.seen("/game/pmzse");
    ASSERT_EQ(seen.size(), before + keptData.size());
    for (std::size_t i = 0; i < keptData.size(); ++i) EXPECT_EQ(Param(seen[before + i], "ed"), keptData[i]);
    // The key stays in place with an empty text once the list is used up; "(none)" would mean that
    // it was deleted.
    EXPECT_EQ(PlayerPrefs::GetString(Pmz::RESEND_EVTS_KEY, "(none)"), "");
    Pmz::instance()->ResendEvent();
    Settle();
    EXPECT_EQ(server.seen("/game/pmzse").size(), seen.size()) << "nothing left to resend";
}

// An entry is a line of time, code and encoded data joined by &. A line without exactly three
// fields is removed and reported as no event, and the next line stays for a later call. A number
// that does not parse still pops, but ends the reading there: "abc&3&x" leaves time and code at 0
// and the data empty, while "10&zz&x" keeps the 10.
TEST_F(GameService, ResendListEntries) {
    struct Case {
        const char* stored;
        bool pops;
        std::int64_t addtime;
        int code;
        const char* data;
        const char* left;
    } cases[] = {
        {"", false, 0, 0, "", ""},
        {" \n\t ", false, 0, 0, "", " \n\t "},
        {"10&3&x\n20&4&y\n", true, 10, 3, "x", "20&4&y"},
        {"10&3&a%26b%0Ac\n", true, 10, 3, "a&b\nc", ""},
        {"abc&3&x", true, 0, 0, "", ""},
        {"10&zz&x", true, 10, 0, "", ""},
        {"10&3\n20&4&y", false, 0, 0, "", "20&4&y"},
        {"10&3&x&y", false, 0, 0, "", ""},
    };
    engine::Application::setVersion("3.1");
    for (const Case& c : cases) {
        PlayerPrefs::SetString(Pmz::RESEND_EVTS_KEY, c.stored);
        tarnix::PmzEvent e;
        EXPECT_EQ(Pmz::instance()->TryPopResendEvt(e), c.pops) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString(Pmz::RESEND_EVTS_KEY, "(none)"), c.left) << c.stored;
        if (!c.pops) continue;
        EXPECT_EQ(e.addtime, c.addtime) << c.stored;
        EXPECT_EQ(e.evt_code, c.code) << c.stored;
        EXPECT_EQ(e.evt_data, c.data) << c.stored;
        // The stored line has no version, user id or protocol number; they are filled in when the
        // entry is popped, so a resent event carries the version running now.
        EXPECT_EQ(e.game_ver, "3.1");
        EXPECT_EQ(e.uid, Pmz::instance()->UID());
        EXPECT_EQ(e.pmz_ver, 1);
    }
    // Pushed data with the line's own separators comes back whole, in push order.
    PlayerPrefs::SetString(Pmz::RESEND_EVTS_KEY, "");
    tarnix::PmzEvent a, b, out;
    a.addtime = 1;
    a.evt_code = 3;
    // Holds the field separator, a line break and a percent sign. The last must be encoded as
    // well, or %41 would come back as the letter A.
    a.evt_data = "x&y\r\nz%41";
    b.addtime = 2;
    // This event has no data, so its line ends in an empty third field, which must still count as
    // a field for the entry to pop.
    b.evt_code = 4;
    Pmz::PushResendEvt(a);
    Pmz::PushResendEvt(b);
    ASSERT_TRUE(Pmz::instance()->TryPopResendEvt(out));
    EXPECT_EQ(out.evt_data, a.evt_data);
    ASSERT_TRUE(Pmz::instance()->TryPopResendEvt(out));
    EXPECT_EQ(out.addtime, 2);
    EXPECT_EQ(PlayerPrefs::GetString(Pmz::RESEND_EVTS_KEY, "(none)"), "");
}

// The order of the cases matters: the refused and failed reports leave the list for the next
// round, and the accepted one, which empties it, has to come last.
TEST_F(GameService, ImpressionsAreReportedInOneBatchAndKeptOnFailure) {
    struct Case {
        const char* name;
        Reply reply;
        bool kept;
    } cases[] = {
        {"refused", {200, "NO"}, true},
        {"failed", {500, ""}, true},
        {"accepted", {200, "OK"}, false},
    };
    Pmz::LogAdImp("banner");
    Pmz::LogAdImp("inter&ad=x");
    for (const Case& c : cases) {
        server.Script("/game/pmzse", {c.reply});
        Pmz::instance()->ReportAdImp();
        Settle();
        auto seen = server.seen("/game/pmzse").back();
        EXPECT_EQ(Keys(seen.query), (std::vector<std::string>{"id", "ts", "ad"})) << c.name;
        EXPECT_EQ(Param(seen, "ad"), "banner,inter&ad=x") << c.name;
        // The stored list has a comma before each unit, while the ad parameter is sent without the
        // leading one.
        EXPECT_EQ(PlayerPrefs::GetString(Pmz::ADUNIT_IMPS_KEY, ""), c.kept ? ",banner,inter&ad=x" : "")
            << c.name;
    }
    std::size_t before = server.seen().size();
    Pmz::instance()->ReportAdImp();
    Settle();
    EXPECT_EQ(server.seen().size(), before) << "nothing to report";
}

// The event server accepts with the body "1". "OK", which the game server uses to accept an event,
// is an error here.
TEST_F(GameService, LoginReportBody) {
    engine::Application::setVersion("2.0.1");
    const std::string longReply(1000, 'e');
    struct Case {
        Reply reply;
        engine::LogType type;
        std::string line;
    } cases[] = {
        {{200, "1"}, engine::LogType::Log, "ZtSEvent Report success"},
        {{200, "OK"}, engine::LogType::Error, "ZtSEvent Report error: OK"},
        {{200, longReply},
         engine::LogType::Error,
         "ZtSEvent Report error: " + longReply.substr(0, engine::kLogAnswerChars) + "... (1000 bytes)"},
        {{503, "busy"}, engine::LogType::Error, "HttpClient Error: HTTP/1.1 503 Service Unavailable"},
    };
    for (const Case& c : cases) {
        server.Script("/ev/event/", {c.reply});
        engine::LogCapture log;
        tarnix::ZtSEvent::LogLogin();
        std::int64_t created = tarnix::Utils::timestamp();
        Settle();
        auto seen = server.seen("/ev/event/").back();
        EXPECT_EQ(seen.method, "PUT");
        std::string body = seen.body;
        // The expected body stops just before the time value, the one part that is not known
        // beforehand.
        std::string want =
            R"({"event":{"name":"login","uid":")" + Pmz::instance()->UID() +
            R"(","uid_field":"cuid","app_name":"Skarnwell","phone_platform":"android","version":"2.0.1","created":)";
        ASSERT_EQ(body.substr(0, want.size()), want);
        // Cuts out the digits between the known start and the two closing braces: from a body
        // ending in "created":1700000000}} this reads 1700000000.
        std::int64_t sent = std::stoll(body.substr(want.size(), body.size() - want.size() - 2));
        EXPECT_NEAR(static_cast<double>(sent), static_cast<double>(created), 2);
        EXPECT_EQ(body.substr(body.size() - 2), "}}");
        EXPECT_TRUE(log.Has(c.type, c.line)) << c.line;
        EXPECT_EQ(log.Count(engine::LogType::Error), c.type == engine::LogType::Error ? 1 : 0) << c.line;
    }
}

namespace {
struct Item {
    int a = 0;
    std::string b;
};
// Found by the JSON library through the type's namespace. at() throws when "a" is not there or the
// value is no object, which is how data such as [1,2] comes to be reported as not matching; "b"
// may be left out.
void from_json(const nlohmann::json& j, Item& i) {
    j.at("a").get_to(i.a);
    if (j.contains("b")) j.at("b").get_to(i.b);
}
}  // namespace

// With an error code the data becomes the message: a string as it is, an object as its JSON text.
// With code 0 a string is also a message, and the item keeps its defaults. A reply that can't be
// read gives BAD_REPLY and a fixed text, with the callback still run once.
TEST_F(GameService, EnvelopeCases) {
    struct Case {
        const char* reply;
        int code;
        const char* message;
        int a;
    } cases[] = {
        {R"({"ecode":0,"data":{"a":3,"b":"x"}})", 0, "", 3},
        {R"({"ecode":7,"data":{"a":3}})", 7, R"({"a":3})", 0},
        {R"({"ecode":7,"data":"bad token"})", 7, "bad token", 0},
        {R"({"ecode":0,"data":"plain text"})", 0, "plain text", 0},
        {R"({"ecode":0,"data":[1,2]})", HttpClient::BAD_REPLY, "reply data does not match", 0},
        {R"({"code":0,"data":{"a":1}})", HttpClient::BAD_REPLY, "reply has no ecode", 0},
        {R"([1,2])", HttpClient::BAD_REPLY, "reply has no ecode", 0},
        {"<html>", HttpClient::BAD_REPLY, "reply is not JSON", 0},
        {"", HttpClient::BAD_REPLY, "reply is not JSON", 0},
    };
    for (const Case& c : cases) {
        // No case expects -99 for the item's value, so it shows up if the callback did not run.
        int calls = 0, code = -99, a = -99;
        std::string message;
        EXPECT_NO_THROW(HttpClient::OnJsonRespond<Item>(c.reply, [&](int cd, const std::string& m, Item d) {
            ++calls;
            code = cd;
            message = m;
            a = d.a;
        })) << c.reply;
        EXPECT_EQ(calls, 1) << c.reply;
        EXPECT_EQ(code, c.code) << c.reply;
        EXPECT_EQ(message, c.message) << c.reply;
        EXPECT_EQ(a, c.a) << c.reply;
    }

    // Through the wire: a typed POST sends its object as the form field "data"; an error status never
    // reaches the callback.
    server.Script("/game/typed",
                  {{200, R"({"ecode":0,"data":{"a":5}})"}, {500, R"({"ecode":0,"data":{"a":6}})"}});
    std::vector<int> got;
    HttpClient::JsonRespond<Item> cb = [&](int, const std::string&, Item d) { got.push_back(d.a); };
    HttpClient::instance()->Post<Item>(server.Base("/game/typed"), nlohmann::json{{"k", "v w"}}, cb);
    Settle();
    HttpClient::instance()->Get<Item>(server.Base("/game/typed"), nlohmann::json{{"k", 1}}, cb);
    Settle();
    // The second reply is a well-formed envelope with a value of 6, but its status is 500, so 5 is
    // all the callback gets.
    EXPECT_EQ(got, std::vector<int>{5});
    auto seen = server.seen("/game/typed");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(Param(seen[0], "data"), R"({"k":"v w"})");
    EXPECT_EQ(seen[1].query, "") << "a GET sends nothing of its data";
    EXPECT_EQ(seen[1].body, "");
}

TEST_F(GameService, TimeOutsAndRefusedConnectionsAreReportedOnceOnTheMainThread) {
    ServiceSettings::current().requestTimeout = 0.5f;
    server.Script("/game/slow", {{200, "late", 1200}});
    struct Case {
        const char* name;
        std::string url;
        engine::LogType type;
        const char* line;  // the start of the one line it logs
    } cases[] = {
        {"time-out", server.Base("/game/slow"), engine::LogType::Error, "HttpClient Error: "},
        {"refused", "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/x",
         engine::LogType::Error, "HttpClient Error: "},
        // An unset server sends nothing; it is said once, as a warning.
        {"no address set", ServiceSettings::Join("", "dt"), engine::LogType::Warning,
         "HttpClient: no server"},
    };
    auto main = std::this_thread::get_id();
    for (const Case& c : cases) {
        engine::LogCapture log;
        int fails = 0, replies = 0;
        bool onMain = true;
        HttpClient::instance()->Get(
            c.url, [&](const std::string&) { ++replies; },
            [&](const std::string&) {
                ++fails;
                onMain = onMain && std::this_thread::get_id() == main;
            });
        ASSERT_TRUE(StepUntil([&] { return fails > 0; })) << c.name;
        svctest::StepFor(0.05);
        EXPECT_EQ(fails, 1) << c.name;
        EXPECT_EQ(replies, 0) << c.name;
        EXPECT_TRUE(onMain) << c.name;
        int lines = 0;
        // rfind from position 0 matches at the very start, so this adds 1 for a line beginning
        // with the expected text.
        for (auto& m : log.messages(c.type)) lines += m.rfind(c.line, 0) == 0;
        EXPECT_EQ(lines, 1) << c.name;
        // Errors and warnings are added together, so a second line of the other kind would be
        // noticed too.
        EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 1) << c.name;
    }
}

TEST_F(GameService, AnAnswerOverTheCapFailsOnceWithOneShortLine) {
    // Compressing the answer takes the server a while; this is no time-out case.
    ServiceSettings::current().requestTimeout = 20.0f;
    // Plain text: the server sends it compressed, and it inflates past the cap.
    server.Script("/game/huge", {{200, std::string(engine::HttpClient::MaxAnswerBytes + 1, 'x')}});
    engine::LogCapture log;
    int fails = 0, replies = 0;
    HttpClient::instance()->Get(
        server.Base("/game/huge"), [&](const std::string&) { ++replies; },
        [&](const std::string&) { ++fails; });
    // The wait is longer than the 20 s request time-out, so a request that hangs would end in its
    // own failure first.
    ASSERT_TRUE(StepUntil([&] { return fails > 0; }, 30));
    svctest::StepFor(0.05);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(log.messages(engine::LogType::Error),
              std::vector<std::string>{
                  "HttpClient Error: Answer larger than 33554432 bytes once inflated; cut off"});
}

TEST_F(GameService, UnsetServersAreWarnedOfOncePerServiceForTheWholeRun) {
    // Takes back the addresses from SetUp, so the calls below find no server set.
    ServiceSettings::Reset();
    engine::LogCapture log;
    Pmz::instance()->Init();
    // Two rounds, with the look-up's 30 s interval passing in both, so a warning given per call or
    // per retry would be counted more than once.
    for (int i = 0; i < 2; ++i) {
        Pmz::instance()->RequestDatetime();
        Pmz::instance()->LogEvent(Pmz::EVT_TICK, "");
        tarnix::ZtSEvent::LogLogin();
        // A round of the geo look-up's retry.
        engine::Application::Step(31.0f);
        engine::Application::Step(0.02f);
    }
    std::map<std::string, int> warned;
    for (auto& m : log.messages(engine::LogType::Warning))
        if (m.rfind("HttpClient: no server address set", 0) == 0) ++warned[m];
    // gameServer appears once although the time request and the event both use it. geoService2 is
    // not expected, because the look-up ends at its first step when that request can't be sent.
    const std::map<std::string, int> expected = {
        {"HttpClient: no server address set for eventServer", 1},
        {"HttpClient: no server address set for gameServer", 1},
        {"HttpClient: no server address set for geoService1", 1},
    };
    EXPECT_EQ(warned, expected);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}
