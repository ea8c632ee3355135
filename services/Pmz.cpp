/*
 * Reports events and ad impressions to the game server, looks up the player's country and keeps
 * the ids the reports carry. The LogEvent overloads all end in one that sends a GET; an event not
 * answered with "OK" goes to a resend list in PlayerPrefs, from which ResendEvent takes one entry
 * per call. Ad impressions gather under their own key until ReportAdImp sends them as a batch.
 * Init starts the geo lookup, its repeat timer and analytics.
 */
#include "services/Pmz.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "engine/net/HttpRequest.h"
#include "engine/services/PlatformServices.h"
#include "frame/boot/Global.h"
#include "frame/util/TarnixUtils.h"
#include "services/ContrastTest.h"
#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

namespace tarnix {

namespace {
using engine::PlayerPrefs;

const ServiceSettings& Settings() {
    return ServiceSettings::current();
}

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\v\f";
    auto b = s.find_first_not_of(ws);
    // Without this return, find_last_not_of would also give npos and substr would throw.
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Stored lines keep "&" and line ends of the event data out of the line's own separators.
std::string EncodeStored(const std::string& s) {
    std::string out;
    for (char c : s) {
        // '%' is escaped as well, so that text which already holds "%26" is stored as "%2526" and
        // comes back unchanged.
        if (c == '%')
            out += "%25";
        else if (c == '&')
            out += "%26";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else
            out += c;
    }
    return out;
}

std::string DecodeStored(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Needs two characters after '%': in "a%26b" they are "26", 38 in decimal, which is '&'. A
        // '%' that no hex pair follows is copied as it stands.
        if (s[i] == '%' && i + 2 < s.size()) {
            std::string hex = s.substr(i + 1, 2);
            int v = 0;
            auto [end, ec] = std::from_chars(hex.data(), hex.data() + 2, v, 16);
            if (ec == std::errc() && end == hex.data() + 2) {
                out += static_cast<char>(v);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The whole text must be the number. On "12x" this returns false but has already written 12 to
// out, so callers must not use out after a failure.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string FieldOf(const std::string& reply, const char* name) {
    // With exceptions turned off, a reply that is not JSON gives a discarded value, which is no
    // object, so the result is empty, as for a missing or non-string field.
    nlohmann::json j = nlohmann::json::parse(reply, nullptr, false);
    if (!j.is_object()) return {};
    auto it = j.find(name);
    if (it == j.end() || !it->is_string()) return {};
    return it->get<std::string>();
}
}  // namespace

void Pmz::Init() {
    if (hasInit) return;
    RequestGeo();
    // The timer keeps running after a success; RequestGeo then returns at once because geoUpdated
    // is set.
    InvokeRepeating([this] { RequestGeo(); }, GEO_INTERVAL, GEO_INTERVAL);
    InitTalkingData();
    hasInit = true;
}

void Pmz::InitTalkingData() {
    auto& td = engine::PlatformServices::analytics();
    // Geo() answers from the stored country or the device language, so this does not wait for the
    // lookup Init has just started.
    td.Start(Settings().analyticsAppId, Geo());
    Global::account = engine::Device::deviceUniqueIdentifier();
    td.SetAccount(Global::account);
    td.SetUserProperty("accountType", "anonymous");
    td.SetUserProperty("gameServer",
                       std::to_string(PlayerPrefs::GetInt(ContrastTest::CONTRAST_TEST_KEY(), 0)));
}

std::string Pmz::UID() {
    std::string uid = PlayerPrefs::GetString(UID_KEY, "");
    if (uid.empty()) {
        PlayerPrefs::SetString(UID_KEY, Utils::NewObjectId());
        PlayerPrefs::Save();
    }
    return PlayerPrefs::GetString(UID_KEY, "");
}

std::string Pmz::ADID() {
    if (PlayerPrefs::HasKey(ADID_KEY)) return PlayerPrefs::GetString(ADID_KEY, "");
    return UID();
}

int Pmz::ABTestId() {
    return PlayerPrefs::GetInt(ContrastTest::CONTRAST_TEST_KEY(), -1);
}

std::string Pmz::Geo() {
    if (PlayerPrefs::HasKey(GEO_KEY)) return PlayerPrefs::GetString(GEO_KEY, "");
    return engine::Device::systemLanguage() == engine::SystemLanguage::ChineseSimplified ? "CN" : "??";
}

void Pmz::setGeo(const std::string& country) {
    PlayerPrefs::SetString(GEO_KEY, country);
    PlayerPrefs::Save();
}

// Keeps error pages and stray characters out of GEO_KEY: "US" passes, while "US" plus a line feed
// has three characters and fails on the last.
bool Pmz::LooksLikeCountryCode(const std::string& text) {
    if (text.size() < 2 || text.size() > 3) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

void Pmz::RequestGeo() {
    if (geoUpdated) return;
    auto take = [this](const std::string& country) { UpdateGeo(country); };
    // onFail, called on a reply without a usable code, moves on to the next service. The game
    // server comes last and answers with the bare code, not JSON. Until one of them yields a code,
    // geoUpdated stays false and the next timer run asks again.
    TryGeo1(take, [this, take] {
        TryGeo2(take, [this, take] {
            HttpClient::instance()->Get(
                ServiceSettings::Join(Settings().gameServer, "geo.php"),
                [take](const std::string& reply) {
                    if (LooksLikeCountryCode(reply))
                        take(reply);
                    else
                        engine::Debug::LogWarning("Geo failed: not a country code");
                },
                {}, "gameServer");
        });
    });
}

void Pmz::TryGeo1(std::function<void(const std::string&)> onSuccess, Done onFail) {
    HttpClient::instance()->Get(
        ServiceSettings::Join(Settings().geoService1, "json"),
        [onSuccess, onFail](const std::string& reply) {
            engine::Debug::Log("Geo1 OK: " + engine::AnswerForLog(reply));
            std::string code = FieldOf(reply, "countryCode");
            if (FieldOf(reply, "status") == "success" && LooksLikeCountryCode(code))
                onSuccess(code);
            else
                onFail();
        },
        {}, "geoService1");
}

void Pmz::TryGeo2(std::function<void(const std::string&)> onSuccess, Done onFail) {
    HttpClient::instance()->Get(
        ServiceSettings::Join(Settings().geoService2, "json"),
        [onSuccess, onFail](const std::string& reply) {
            engine::Debug::Log("Geo2 OK: " + engine::AnswerForLog(reply));
            std::string country = FieldOf(reply, "country");
            if (LooksLikeCountryCode(country))
                onSuccess(country);
            else
                onFail();
        },
        {}, "geoService2");
}

void Pmz::UpdateGeo(const std::string& country) {
    engine::Debug::Log("Geo OK: " + country);
    setGeo(country);
    geoUpdated = true;
}

void Pmz::RequestDatetime() {
    HttpClient::instance()->Get(
        ServiceSettings::Join(Settings().gameServer, "dt"),
        [](const std::string& reply) { Utils::SyncTime(reply); }, {}, "gameServer");
}

int Pmz::PlatformCode() {
    return static_cast<int>(engine::Application::platform());
}

std::string Pmz::EventUrl(const std::string& query) {
    std::string base = ServiceSettings::Join(Settings().gameServer, "pmzse");
    return base.empty() ? base : base + query;
}

// Fills everything but time, code and data from the current state, so a resent event carries the
// ids and version of the time it is resent.
PmzEvent Pmz::Complete(std::int64_t addtime, int evtCode, const std::string& evtData) {
    PmzEvent e;
    e.uid = UID();
    e.ad_id = ADID();
    e.pf = PlatformCode();
    e.abtest_id = ABTestId();
    e.game_ver = engine::Application::version();
    e.evt_code = evtCode;
    e.evt_data = evtData;
    e.addtime = addtime;
    e.pmz_ver = PMZ_VER;
    return e;
}

void Pmz::LogEvent(int evtCode, const std::string& evtData, Respond respond) {
    LogEvent(Utils::timestamp(), evtCode, evtData, std::move(respond));
}

void Pmz::LogEvent(std::int64_t timestamp, int evtCode, const std::string& evtData, Respond respond) {
    LogEvent(Complete(timestamp, evtCode, evtData), std::move(respond));
}

std::string Pmz::EventQuery(const PmzEvent& e) {
    // Outside text (event data, version, ids) must not add or change parameters.
    std::vector<std::pair<std::string, std::string>> q{
        {"id", e.uid},
        {"ad", e.ad_id},
        {"pf", std::to_string(e.pf)},
        {"ab", std::to_string(e.abtest_id)},
        {"gv", e.game_ver},
        {"ec", std::to_string(e.evt_code)},
        {"ed", e.evt_data},
        {"ts", std::to_string(e.addtime)},
        {"gm", std::to_string(e.pmz_ver)},
    };
    return "?" + engine::UrlEncodeForm(q);
}

void Pmz::LogEvent(const PmzEvent& evt, Respond respond) {
    // Refused and failed events alike stay in the resend list; the caller hears once.
    HttpClient::instance()->Get(
        EventUrl(EventQuery(evt)),
        [evt, respond](const std::string& reply) {
            bool ok = reply == "OK";
            if (!ok) PushResendEvt(evt);
            if (respond) respond(ok);
        },
        [evt, respond](const std::string&) {
            PushResendEvt(evt);
            if (respond) respond(false);
        },
        "gameServer");
}

void Pmz::PushResendEvt(const PmzEvent& evt) {
    std::string list = PlayerPrefs::GetString(RESEND_EVTS_KEY, "");
    // One line per event, such as "100&5&a%26b" for time 100, code 5 and data "a&b"; the ids are
    // left out because Complete fills them in again.
    list += std::to_string(evt.addtime) + "&" + std::to_string(evt.evt_code) + "&" +
            EncodeStored(evt.evt_data) + "\n";
    PlayerPrefs::SetString(RESEND_EVTS_KEY, list);
    PlayerPrefs::Save();
}

bool Pmz::TryPopResendEvt(PmzEvent& evt) {
    std::string list = Trim(PlayerPrefs::GetString(RESEND_EVTS_KEY, ""));
    if (list.empty()) return false;
    auto nl = list.find('\n');
    std::string entry = list.substr(0, nl);
    // The entry is removed and saved before it is parsed, so a malformed one is dropped and cannot
    // block those behind it.
    PlayerPrefs::SetString(RESEND_EVTS_KEY, nl == std::string::npos ? std::string() : list.substr(nl + 1));
    PlayerPrefs::Save();

    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = entry.find('&', start);
        parts.push_back(entry.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    // EncodeStored escapes '&' in the data, so a well-formed entry splits into exactly three
    // parts; "100&5&" counts, with empty data.
    if (parts.size() != 3) return false;
    std::int64_t addtime = 0;
    int code = 0;
    std::string data;
    bool timeOk = ParseNumber(parts[0], addtime);
    bool codeOk = ParseNumber(parts[1], code);
    if (!timeOk || !codeOk) {
        // An entry with a bad number is still returned, with code 0 and no data. The time is kept
        // if it was valid; otherwise it is reset, because ParseNumber may have written part of it.
        code = 0;
        if (!timeOk) addtime = 0;
    } else {
        data = DecodeStored(parts[2]);
    }
    evt = Complete(addtime, code, data);
    return true;
}

void Pmz::ResendEvent() {
    PmzEvent e;
    // If sending fails, LogEvent appends the event at the end of the list, so the entries already
    // waiting get their turn first.
    if (TryPopResendEvt(e)) LogEvent(e, [](bool) {});
}

void Pmz::LogAdImp(const std::string& adUnit) {
    PlayerPrefs::SetString(ADUNIT_IMPS_KEY, PlayerPrefs::GetString(ADUNIT_IMPS_KEY, "") + "," + adUnit);
    PlayerPrefs::Save();
}

void Pmz::ReportAdImp() {
    std::string imps = PlayerPrefs::GetString(ADUNIT_IMPS_KEY, "");
    if (imps.empty()) return;
    // Emptied before the request goes out, so impressions logged while it is under way start a new
    // list and are not wiped by the answer.
    PlayerPrefs::SetString(ADUNIT_IMPS_KEY, "");
    PlayerPrefs::Save();
    // LogAdImp puts a comma before each unit, so ",a,b" becomes "a,b" here. For nothing but commas
    // the search gives npos, and min turns that into an empty text.
    std::string text = imps.substr(std::min(imps.find_first_not_of(','), imps.size()));
    std::string query = "?" + engine::UrlEncodeForm(
                                  {{"id", UID()}, {"ts", std::to_string(Utils::timestamp())}, {"ad", text}});
    // A batch that is refused or never arrives is kept for the next report.
    auto keep = [text] {
        // If ",c" was logged meanwhile, the list becomes ",c,a,b".
        PlayerPrefs::SetString(ADUNIT_IMPS_KEY, PlayerPrefs::GetString(ADUNIT_IMPS_KEY, "") + "," + text);
        PlayerPrefs::Save();
    };
    HttpClient::instance()->Get(
        EventUrl(query),
        [keep](const std::string& reply) {
            if (reply != "OK") keep();
        },
        [keep](const std::string&) { keep(); }, "gameServer");
}

int Pmz::LastTickTime() {
    // With no tick stored this is the lowest int, so subtracting it from an int time of zero or
    // more would overflow.
    return PlayerPrefs::GetInt(TICK_KEY, std::numeric_limits<int>::min());
}

void Pmz::UpdateLastTickTime() {
    PlayerPrefs::SetInt(TICK_KEY, static_cast<int>(Utils::timestamp()));
    PlayerPrefs::Save();
}

}  // namespace tarnix
