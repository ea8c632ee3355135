// The numbered-action requests: URL encoding, the parameter text and its check token, where the text goes,
// the blocking exchange, and the request counters in "htn.bin".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "LocalGameServer.h"
#include "data/LocalIOManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LocalServers.h"
#include "frame/crypto/MessageDigest_Algorithm.h"
#include "services/BaseRequestParam.h"
#include "services/HttpData_Completeness.h"
#include "services/HttpUtil.h"
#include "services/ServiceSettings.h"
#include "services/ZtNetworkHttpClient.h"
#include "services/ZtNetworkHttpRequest.h"

using namespace Zt::Network;

namespace {

// The check rule as the server applies it, written from the protocol rather than from the client.
bool ServerAccepts(const std::string& token, const std::string& act, const std::string& v,
                   const std::string& d, const std::string& n, const std::string& upf) {
    // Checked before anything else because the lines below pick characters out of the token by
    // fixed positions.
    if (token.size() != 16) return false;
    // The fields are joined in this order, without separators and before any URL encoding; encoded
    // text would give another hash.
    std::string md5 = MessageDigest_Algorithm::getMd5Hash(act + v + d + n + upf);
    std::string key;
    // The key travels inside the token, its hexadecimal digits spread over KeyPositions, so they
    // are collected in that order before being read as one number.
    for (int p : HttpRequest::KeyPositions) key += token[static_cast<std::size_t>(p)];
    unsigned k = static_cast<unsigned>(std::stoul(key, nullptr, 16));
    unsigned s = 0;
    // The 32 hexadecimal digits of the hash are taken as eight numbers of four digits. Each is
    // XORed with the key and the results are added up: with key 0x0001 the group "00ff" adds
    // 0x00fe.
    for (int i = 0; i < 8; ++i) s += k ^ static_cast<unsigned>(std::stoul(md5.substr(i * 4, 4), nullptr, 16));
    // Only the low 16 bits count, so a sum of 0x12345 becomes 0x2345. This also keeps the printed
    // text at four digits, which with the closing zero fill the buffer exactly.
    s &= 0xFFFF;
    char want[5];
    std::snprintf(want, sizeof want, "%04X", s);
    std::string got{token[static_cast<std::size_t>(HttpRequest::HighPositions[0])],
                    token[static_cast<std::size_t>(HttpRequest::HighPositions[1])],
                    token[static_cast<std::size_t>(HttpRequest::LowPositions[0])],
                    token[static_cast<std::size_t>(HttpRequest::LowPositions[1])]};
    return got == want;
}

// Hands back the given text unchanged, so a test decides exactly which JSON is signed and sent.
class Param : public BaseRequestParam {
  public:
    explicit Param(std::string json) : json_(std::move(json)) {}
    std::string generatePara() const override { return json_; }

  private:
    std::string json_;
};

// Splits "a=1&b=2" into a map and leaves the values URL-encoded. A pair without "=" gets an empty
// value, a repeated key keeps its last value, and empty text gives an empty map. The order of the
// pairs is lost.
std::map<std::string, std::string> Fields(const std::string& text) {
    std::map<std::string, std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        auto amp = text.find('&', start);
        std::string pair = text.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        auto eq = pair.find('=');
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

}  // namespace

TEST(SignedRequest, UrlEncoding) {
    // Input that is not valid UTF-8 gives no value at all, which stays distinct from the empty
    // text returned for empty input. The two halves in the emoji row come from 0x1F600 - 0x10000 =
    // 0xF600: the upper ten bits, 0x3D, added to 0xD800 give d83d, and the lower ten, 0x200, added
    // to 0xDC00 give de00.
    struct Case {
        const char* in;
        std::optional<std::string> out;
    } cases[] = {
        {"abcXYZ019", "abcXYZ019"},
        {"!'()*-._", "!'()*-._"},
        {"a b", "a+b"},
        {"a&b=c/~", "a%26b%3dc%2f%7e"},
        {"\xC3\xA9", "%u00e9"},                // a character from 128 to 255
        {"\xE4\xB8\xAD", "%u4e2d"},            // above 255
        {"\xF0\x9F\x98\x80", "%ud83d%ude00"},  // beyond the basic plane: its two halves
        {"\xC3", std::nullopt},                // cut-off sequence
        {"\x80", std::nullopt},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpUtil::UrlEncodeUnicode(c.in), c.out) << c.in;

    HttpRequest req(5, 1, "android");
    EXPECT_TRUE(req.setParameter("k", "v 1"));
    EXPECT_FALSE(req.setParameter("k", "other")) << "a key is set once";
    EXPECT_FALSE(req.setParameter("e", "")) << "nothing to encode";
    EXPECT_FALSE(req.setParameter("bad", "\xFF"));
    // The refused second call left the first value in place, and it is stored already encoded.
    EXPECT_EQ(req.params().at("k"), "v+1");
}

TEST(SignedRequest, ParameterTextAndCheckToken) {
    // The last argument holds "&" and "=" on purpose: put into the text unencoded, it would show
    // up as an extra field.
    HttpRequest req(12, 3, "and&upf=x");
    Param p(R"({"name":"a&b","n":1})");
    req.appendPara(p);
    EXPECT_EQ(req.paramToJson(), R"({"name":"a&b","n":1})");
    // The request hands back the very address it was given, so the parameter object has to live as
    // long as the request is used.
    EXPECT_EQ(req.ParamMem(), &p);
    std::string text = req.toJson(nullptr);
    auto f = Fields(text);
    // The keys are read from the text itself because the map from Fields sorts them and hides
    // repeats; here both the order and the number of fields matter.
    std::vector<std::string> keys;
    for (std::size_t s = 0; s < text.size();) {
        auto amp = text.find('&', s);
        std::string pair = text.substr(s, amp == std::string::npos ? std::string::npos : amp - s);
        keys.push_back(pair.substr(0, pair.find('=')));
        if (amp == std::string::npos) break;
        s = amp + 1;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"act", "no", "v", "crc", "upf", "rv", "cache", "data"}))
        << "outside text adds no parameter";
    EXPECT_EQ(f["act"], "12");
    // With no counter store passed to toJson, the sequence number is 1.
    EXPECT_EQ(f["no"], "1");
    EXPECT_EQ(f["v"], "3");
    EXPECT_EQ(f["upf"], "and%26upf%3dx");
    EXPECT_EQ(f["rv"], "1");
    EXPECT_EQ(f["cache"], "0");
    EXPECT_EQ(f["data"], *HttpUtil::UrlEncodeUnicode(R"([{"name":"a&b","n":1}])"));
    // The token covers the readable JSON, wrapped in square brackets, and not the encoded form
    // sent in "data".
    std::string d = R"([{"name":"a&b","n":1}])";
    EXPECT_TRUE(ServerAccepts(f["crc"], "12", "3", d, "1", "and&upf=x"));

    // The token is random but always agrees with the fields.
    std::set<std::string> tokens;
    // Each call may pick another key, so many tokens are tried. Each must hold only upper-case
    // hexadecimal digits and pass both the server rule above and the client's own check.
    for (int i = 0; i < 40; ++i) {
        std::string t = HttpRequest::CheckValue("7", "2", "[]", "41", "ios");
        EXPECT_EQ(t.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_TRUE(ServerAccepts(t, "7", "2", "[]", "41", "ios")) << t;
        EXPECT_TRUE(HttpRequest::VerifyCheckValue(t, "7", "2", "[]", "41", "ios"));
        tokens.insert(t);
    }
    // Random tokens may repeat now and then, so fewer than forty are accepted, but a constant
    // token would fail.
    EXPECT_GT(tokens.size(), 30u);
    std::string t = *tokens.begin();
    EXPECT_FALSE(ServerAccepts(t, "7", "2", "[]", "42", "ios")) << "another sequence number";
    std::string bent = t;
    char& c = bent[static_cast<std::size_t>(HttpRequest::LowPositions[1])];
    // Swapping between "0" and "1" changes the digit for certain and keeps it a valid hexadecimal
    // one, so the refusal comes from the comparison and not from the format.
    c = c == '0' ? '1' : '0';
    EXPECT_FALSE(HttpRequest::VerifyCheckValue(bent, "7", "2", "[]", "41", "ios"));
}

TEST(SignedRequest, TextGoesInTheAddressUpTo1024Characters) {
    // The limit counts the parameter text alone: 1024 characters still go into the address
    // although the host adds 10 more. The separator is "&" when the address already has a query,
    // and the row that uses the body has none to check.
    struct Case {
        std::size_t length;
        const char* host;
        bool inAddress;
        char sep;
    } cases[] = {
        {1024, "http://h/a", true, '?'}, {1025, "http://h/a", false, 0}, {10, "http://h/a?x=1", true, '&'}};
    for (const Case& c : cases) {
        std::string param(c.length, 'p');
        auto [url, body] = HttpClient::SplitUrlAndBody(param, c.host);
        if (c.inAddress) {
            EXPECT_EQ(url, std::string(c.host) + c.sep + param);
            EXPECT_EQ(body, "");
        } else {
            EXPECT_EQ(url, c.host);
            EXPECT_EQ(body, param);
        }
    }
}

TEST(SignedRequest, ExchangeRetriesOnceAndDecodesUtf8) {
    svctest::LocalGameServer server;
    // The requests in the table pass no address, so they go to the user centre set here.
    tarnix::ServiceSettings::current().userCenter = server.Base("/uc");
    EXPECT_TRUE(HttpClient::IsStillInUserCenterMode());
    // An empty reply stands for a failed exchange, and attempts is the number of requests the
    // server saw. The local server repeats its last scripted reply, so a single 500 is enough to
    // fail both tries.
    struct Case {
        const char* name;
        std::vector<svctest::Reply> replies;
        std::optional<std::string> reply;
        std::size_t attempts;
        const char* failure;  // the start of the one error line of a failed exchange
    } cases[] = {
        {"answers", {{200, "h\xC3\xA9llo \xE4\xB8\xAD"}}, "h\xC3\xA9llo \xE4\xB8\xAD", 1, nullptr},
        {"byte-order mark", {{200, "\xEF\xBB\xBFOK"}}, "OK", 1, nullptr},
        {"broken byte", {{200, "a\xFF"}}, "a\xEF\xBF\xBD", 1, nullptr},
        {"fails, then answers", {{500, ""}, {200, "OK"}}, "OK", 2, nullptr},
        {"fails twice",
         {{500, ""}},
         std::nullopt,
         2,
         "HttpClient: request failed after 2 tries: HTTP/1.1 500"},
        {"answer over the cap",
         {{200, std::string(engine::HttpClient::MaxAnswerBytes + 1, 'x')}},
         std::nullopt,
         2,
         "HttpClient: request failed after 2 tries: Answer larger than"},
    };
    for (const Case& c : cases) {
        server.Script("/uc", c.replies);
        // Scripting new replies does not clear the list of recorded requests, so the attempts of a
        // row are the growth since this point.
        std::size_t before = server.seen("/uc").size();
        HttpRequest req(3, 1, "android");
        Param p("{}");
        req.appendPara(p);
        engine::LogCapture log;
        EXPECT_EQ(HttpClient::getInstance().doRequest(req, nullptr), c.reply) << c.name;
        EXPECT_EQ(server.seen("/uc").size() - before, c.attempts) << c.name;
        auto errors = log.messages(engine::LogType::Error);
        // A failed exchange writes one error line for both tries together, and one that recovers
        // on the second try writes none. The check must stop the test on a mismatch because
        // errors[0] is read next.
        ASSERT_EQ(errors.size(), c.failure ? 1u : 0u) << c.name;
        if (c.failure) {
            EXPECT_EQ(errors[0].rfind(c.failure, 0), 0u) << errors[0];
            EXPECT_EQ(errors[0].find("/uc"), std::string::npos) << "the signed address stays out of the log";
        }
    }
    auto last = server.seen("/uc").back();
    EXPECT_EQ(last.method, "POST") << "also without a body";
    EXPECT_EQ(last.userAgent, HttpClient::USER_AGENT);
    EXPECT_EQ(last.params.find("act")->second, "3");

    // A long text goes as the form body.
    server.Script("/uc", {{200, "OK"}});
    // Comes to 1111 characters, 11 for the start and 1100 for the filler, and so passes the limit
    // of 1024.
    std::string longText = "act=1&data=" + std::string(1100, 'x');
    EXPECT_EQ(HttpClient::getInstance().doRequest(longText, server.Base("/uc")), "OK");
    last = server.seen("/uc").back();
    EXPECT_EQ(last.query, "");
    EXPECT_EQ(last.body, longText);
    EXPECT_EQ(last.contentType, "application/x-www-form-urlencoded");

    // Nothing listening: no reply after the two attempts.
    std::string closed = "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/";
    EXPECT_EQ(HttpClient::getInstance().doRequest("a=1", closed), std::nullopt);
    // The settings are shared by the process and would otherwise still name this server after it
    // has stopped.
    tarnix::ServiceSettings::Reset();
}

TEST(SignedRequest, CountersRoundTripThroughHtnBin) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(engine::Application::persistentDataPath());
    // Device and account folders are kept apart so that the place of the file shows which of the
    // two was used.
    Zt::Data::LocalIOManager io((root / "device").string());
    io.baseAccountPath = (root / "account").string();
    fs::create_directories(root / "device");
    fs::create_directories(root / "account");

    HttpRequest a(7, 1, "android"), b(9, 1, "android");
    {
        HttpData_Completeness c(&io);
        EXPECT_EQ(c.getHttpRequestNo(nullptr), 0);
        EXPECT_EQ(c.getHttpRequestNo(&a), 1) << "a new action starts at 1";
        // Set just below the end of the range to see it wrap: 9997 goes to 9998, then to 0, then
        // to 1.
        c.HttpDataNo[7] = 9997;
        c.incHttpRequestNo(&a);
        EXPECT_EQ(c.getHttpRequestNo(&a), 9998);
        c.incHttpRequestNo(&a);
        EXPECT_EQ(c.getHttpRequestNo(&a), 0);
        c.incHttpRequestNo(&a);
        EXPECT_EQ(c.getHttpRequestNo(&a), 1);
        // Raising the counter of an action not seen before gives 1, not 2; the second call below
        // makes it 2, the value expected back from the file.
        c.incHttpRequestNo(&b);
        EXPECT_EQ(c.getHttpRequestNo(&b), 1);
        c.incHttpRequestNo(&b);
        ASSERT_TRUE(c.Save());
        EXPECT_EQ(Fields(a.toJson(&c))["no"], "1");
    }
    fs::path file = root / "account" / "htn.bin";
    ASSERT_TRUE(fs::exists(file)) << "an account file";
    std::ifstream in(file, std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(raw.find("httpNo"), std::string::npos) << "stored enciphered";

    // Loads the saved counters while being built, so no separate load call is needed.
    HttpData_Completeness again(&io);
    EXPECT_EQ(again.HttpDataNo, (std::map<int, int>{{7, 1}, {9, 2}}));
    again.OnUnregister(0);
    EXPECT_TRUE(again.HttpDataNo.empty());

    // The unnamed stream closes at the end of this statement, so the damaged content is in the
    // file before the next object reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage";
    HttpData_Completeness broken(&io);
    EXPECT_TRUE(broken.HttpDataNo.empty()) << "an unreadable file gives no counters";
}
