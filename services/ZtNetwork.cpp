/*
 * Builds signed, form-encoded requests, sends them with retries, and keeps a running number per
 * action. HttpRequest::toJson takes the number from HttpData_Completeness, signs the raw fields
 * with CheckValue and joins everything into one string. HttpClient puts that string in the URL or
 * the body and blocks until a reply or the last try. The numbers live in memory, loaded when
 * HttpData_Completeness is built and written back only by Save.
 */
#include "services/ZtNetwork.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "data/LocalIOManager.h"
#include "engine/Debug.h"
#include "engine/net/HttpClient.h"
#include "frame/crypto/MessageDigest_Algorithm.h"
#include "game/GameRandom.h"
#include "services/ServiceSettings.h"

namespace Zt::Network {

namespace {
// Code points of UTF-8 text; nothing for a broken sequence.
std::optional<std::vector<char32_t>> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 0xE2 is 1110 0010, so three bytes. Zero marks
        // a byte that can't start a sequence, such as a stray 0x80.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest value allowed for each length, which refuses overlong forms: C0 80 decodes to 0
        // in two bytes, below 0x80. Surrogates and values above 0x10FFFF are refused too.
        static const char32_t minOf[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Expects a valid code point and doesn't check it. 0x20AC takes the three-byte branch and gives E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// digits is a minimum width: Hex(0xA, 2, true) is "0A", while a larger value is not cut.
// CheckValue therefore passes at most 0xFF for two digits.
std::string Hex(unsigned v, int digits, bool upper) {
    char buf[16];
    std::snprintf(buf, sizeof buf, upper ? "%0*X" : "%0*x", digits, v);
    return buf;
}

bool IsAsciiAlnum(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The eight 16-bit words of the MD5 of the fields.
std::array<unsigned, 8> Words(const std::string& act, const std::string& v, const std::string& d,
                              const std::string& n, const std::string& upf) {
    std::string md5 = MessageDigest_Algorithm::getMd5Hash(act + v + d + n + upf);
    std::array<unsigned, 8> w{};
    // Four hex digits per word, so the 32 digits of the hash fill all eight.
    for (int i = 0; i < 8; ++i) w[i] = static_cast<unsigned>(std::stoul(md5.substr(i * 4, 4), nullptr, 16));
    return w;
}

// XORs the key with each word and adds up the results, keeping the low 16 bits so that the sum
// fits four hex digits. With k = 1 and eight zero words the sum is 8, or "0008".
unsigned Sum(unsigned k, const std::array<unsigned, 8>& w) {
    unsigned s = 0;
    for (unsigned wi : w) s += k ^ wi;
    return s & 0xFFFF;
}

// Reads the key from the token itself, so the verifier needs no separate key. The characters at
// KeyPositions must be hex digits, or stoul throws.
unsigned KeyOf(const std::string& token) {
    std::string k;
    for (int p : HttpRequest::KeyPositions) k += token[static_cast<std::size_t>(p)];
    return static_cast<unsigned>(std::stoul(k, nullptr, 16));
}
}  // namespace

// Encodes text in the "%uXXXX" style: a space becomes "+", "&" becomes "%26" and é becomes
// "%u00e9". Returns nothing if the input is not valid UTF-8.
std::optional<std::string> HttpUtil::UrlEncodeUnicode(const std::string& utf8) {
    auto cps = CodePoints(utf8);
    if (!cps) return std::nullopt;
    std::string out;
    auto unit = [&out](unsigned u) { out += "%u" + Hex(u, 4, false); };
    for (char32_t c : *cps) {
        if (IsAsciiAlnum(c) ||
            std::string_view("!'()*-._").find(static_cast<char>(c)) != std::string_view::npos) {
            // The cast above keeps only the low byte, so U+0121 looks like "!" (0x21) to find.
            // This test sends it on to become "%u0121".
            if (c < 0x80) {
                out += static_cast<char>(c);
                continue;
            }
        }
        if (c == ' ') {
            out += '+';
        } else if (c < 0x80) {
            out += "%" + Hex(static_cast<unsigned>(c), 2, false);
        } else if (c < 0x10000) {
            unit(static_cast<unsigned>(c));
        } else {
            // Beyond the basic plane: the two UTF-16 halves, as the server's decoder reads them.
            char32_t v = c - 0x10000;
            // U+1F600 leaves v = 0xF600, which gives "%ud83d%ude00".
            unit(static_cast<unsigned>(0xD800 + (v >> 10)));
            unit(static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

// Never fails: the bytes 61 FF 62 come out as "a", U+FFFD, "b". A leading byte order mark is
// dropped.
std::string HttpUtil::DecodeUtf8(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) i = 3;
    while (i < bytes.size()) {
        // Take the longest valid sequence here; a broken one becomes one replacement character per byte.
        bool took = false;
        for (std::size_t len = 1; len <= 4 && i + len <= bytes.size(); ++len) {
            auto cps = CodePoints(bytes.substr(i, len));
            // Exactly one code point is required, so a longer slice that also takes in the next
            // character doesn't count.
            if (cps && cps->size() == 1) {
                AppendUtf8(out, (*cps)[0]);
                i += len;
                took = true;
                break;
            }
        }
        if (!took) {
            AppendUtf8(out, 0xFFFD);
            ++i;
        }
    }
    return out;
}

HttpRequest::HttpRequest(int no, int swVersion, std::string platform, std::string urladd)
    : BaseHttpRequest(no),
      _act(no),
      _Version(swVersion),
      _PlatformId(std::move(platform)),
      _url(std::move(urladd)) {}

void HttpRequest::appendPara(const BaseRequestParam& reqParam) {
    // Keeps the address, not a copy, so reqParam must live as long as _paramMem is used. sb holds
    // the unencoded text, which toJson signs.
    _paramMem = &reqParam;
    sb = "[" + reqParam.generatePara() + "]";
    setParameter(DATA, sb);
}

bool HttpRequest::setParameter(const std::string& key, const std::string& value) {
    auto encoded = HttpUtil::UrlEncodeUnicode(value);
    if (!encoded) {
        engine::Debug::Log("setParameter: " + key + " is not UTF-8 text");
        return false;
    }
    if (encoded->empty()) return false;
    // emplace keeps the first value: setting a key again returns false and changes nothing. An
    // empty value isn't stored either.
    return _param.emplace(key, *encoded).second;
}

std::string HttpRequest::paramToJson() const {
    if (sb.size() < 2) return sb;
    // Takes off the brackets that appendPara put around the text.
    return sb.substr(1, sb.size() - 2);
}

std::string HttpRequest::toJson(HttpData_Completeness* completeness) const {
    // Reading the number doesn't advance it, so calling toJson twice sends the same one unless
    // incHttpRequestNo runs in between. Without a counter it is 1.
    std::string n = std::to_string(completeness ? completeness->getHttpRequestNo(this) : 1);
    std::string act = std::to_string(_act), v = std::to_string(_Version);
    std::string crc = CheckValue(act, v, sb, n, _PlatformId);
    // The block is signed as it is and sent form-encoded, so its "&" and "=" stay inside the field.
    auto it = _param.find(DATA);
    std::string data = it != _param.end() ? it->second : HttpUtil::UrlEncodeUnicode(sb).value_or("");
    std::string upf = HttpUtil::UrlEncodeUnicode(_PlatformId).value_or("");
    return ACTION + "=" + act + "&" + NO + "=" + n + "&" + VERSION + "=" + v + "&" + CRC + "=" + crc + "&" +
           UNIQUE_PLATFORM_ID + "=" + upf + "&" + RESOURCE_VERSION + "=1&" + CACHE + "=0&" + DATA + "=" +
           data;
}

// Makes a 16-digit token that carries its own key and checksum. The other digits stay random, so
// the same fields give a different token each time.
std::string HttpRequest::CheckValue(const std::string& act, const std::string& v, const std::string& d,
                                    const std::string& n, const std::string& upf) {
    static const char* digits = "0123456789ABCDEF";
    std::string token(16, '0');
    for (char& c : token) c = digits[GameRandom::Get().Range(0, 16)];
    // The key is read before the four check digits are written. KeyPositions must therefore share
    // no index with HighPositions or LowPositions, or VerifyCheckValue would read another key. A
    // sum of 0x1A2B is stored as "1A" and "2B".
    unsigned s = Sum(KeyOf(token), Words(act, v, d, n, upf));
    std::string hi = Hex(s >> 8, 2, true), lo = Hex(s & 0xFF, 2, true);
    token[static_cast<std::size_t>(HighPositions[0])] = hi[0];
    token[static_cast<std::size_t>(HighPositions[1])] = hi[1];
    token[static_cast<std::size_t>(LowPositions[0])] = lo[0];
    token[static_cast<std::size_t>(LowPositions[1])] = lo[1];
    return token;
}

// Repeats CheckValue's sum from the key inside the token and compares the four check digits. The
// fields must be the raw values that were signed, not their encoded forms.
bool HttpRequest::VerifyCheckValue(const std::string& token, const std::string& act, const std::string& v,
                                   const std::string& d, const std::string& n, const std::string& upf) {
    // Tested first, since KeyOf indexes into the token and parses it as hex. Lower-case digits are
    // refused because CheckValue writes upper case.
    if (token.size() != 16 || token.find_first_not_of("0123456789ABCDEF") != std::string::npos) return false;
    unsigned s = Sum(KeyOf(token), Words(act, v, d, n, upf));
    std::string hi = Hex(s >> 8, 2, true), lo = Hex(s & 0xFF, 2, true);
    auto at = [&token](int p) { return token[static_cast<std::size_t>(p)]; };
    return at(HighPositions[0]) == hi[0] && at(HighPositions[1]) == hi[1] && at(LowPositions[0]) == lo[0] &&
           at(LowPositions[1]) == lo[1];
}

HttpClient& HttpClient::getInstance() {
    static HttpClient client;
    return client;
}

std::string HttpClient::UserCenter() {
    return tarnix::ServiceSettings::current().userCenter;
}

std::string HttpClient::BaseUrl() {
    // A baseUrl set on the client wins over the userCenter setting, and a request's own Url() wins
    // over both.
    return baseUrl.empty() ? UserCenter() : baseUrl;
}

std::optional<std::string> HttpClient::doRequest(const HttpRequest& req,
                                                 HttpData_Completeness* completeness) {
    return doRequest(req.toJson(completeness), req.Url().empty() ? BaseUrl() : req.Url());
}

std::pair<std::string, std::string> HttpClient::SplitUrlAndBody(const std::string& param,
                                                                const std::string& hostAddress) {
    // Only the parameter string is measured, not the host address; at exactly MAX_URL_LENGTH it
    // still goes into the URL. The body is then empty, though the method stays POST.
    if (param.size() > static_cast<std::size_t>(MAX_URL_LENGTH)) return {hostAddress, param};
    char sep = hostAddress.find('?') == std::string::npos ? '?' : '&';
    return {hostAddress + sep + param, std::string()};
}

std::optional<std::string> HttpClient::doRequest(const std::string& param, const std::string& hostAddress) {
    auto [url, body] = SplitUrlAndBody(param, hostAddress);
    return doRequest(url, 1, body);
}

// Blocks the calling thread through every try and pause. times counts from 1, so with RETRY_TIMES
// at 3 there would be three tries and two pauses. Each retry sends the same url and param, so the
// request number and check value repeat.
std::optional<std::string> HttpClient::doRequest(const std::string& url, int times,
                                                 const std::string& param) {
    std::optional<std::string> reply;
    std::string error;
    {
        // One exchange at a time. The block ends before the pause and the recursive call:
        // exchange_ is not recursive, so holding it would deadlock the retry, and other threads
        // can send meanwhile.
        std::lock_guard<std::mutex> lock(exchange_);
        engine::HttpRequest r;
        r.method = "POST";
        r.url = url;
        r.body = param;
        // TIME_OUT is in milliseconds, the request's limits in seconds.
        r.timeout = TIME_OUT / 1000.0f;
        r.connectTimeout = TIME_OUT / 1000.0f;
        r.headers.emplace_back("User-Agent", USER_AGENT);
        if (!param.empty()) r.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        engine::HttpResponse res = engine::HttpClient::SendBlocking(r);
        if (res.ok())
            reply = HttpUtil::DecodeUtf8(res.body);
        else
            error = res.error;
    }
    if (reply) return reply;
    if (times < RETRY_TIMES) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return doRequest(url, times + 1, param);
    }
    // Only the last try logs: one failed request, one line. The address carries the signed query, so it
    // stays out of the log.
    engine::Debug::LogError("HttpClient: request failed after " + std::to_string(times) + " tries: " + error);
    return std::nullopt;
}

nlohmann::ordered_json HttpData_No::ToJson() const {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& e : httpNo) arr.push_back({{"no", e.no}, {"act", e.act}});
    return {{"httpNo", arr}};
}

// A missing or non-array "httpNo" leaves the list empty, and a missing "no" or "act" reads as 0.
// Anything but an object throws before the old list is cleared.
void HttpData_No::FromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) throw engine::Exception("not a JSON object");
    httpNo.clear();
    auto it = j.find("httpNo");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& e : *it) httpNo.push_back({e.value("no", 0), e.value("act", 0)});
}

void HttpDataMgr::load(Zt::Data::LocalIOManager* persist, std::map<int, int>& out) {
    out.clear();
    if (!persist) return;
    try {
        auto data = persist->ReadFromLocalFileSystem(HttpData_No{}, true);
        if (!data) return;
        // If an act is listed twice, the later entry wins.
        for (const auto& e : data->httpNo) out[e.act] = e.no;
    } catch (const std::exception&) {
        // Unreadable data counts as no data, so the numbers start again instead of stopping the
        // program.
        out.clear();
    }
}

bool HttpDataMgr::save(Zt::Data::LocalIOManager* persist, const std::vector<HttpDataNoElement>* elements) {
    // False means there is nowhere or nothing to write; an empty list is still written.
    if (!persist || !elements) return false;
    HttpData_No data;
    data.httpNo = *elements;
    return persist->WriteToLocalFileSystem(&data, true);
}

// The manager is not owned and is used again by Save, so it must outlive this object.
HttpData_Completeness::HttpData_Completeness(Zt::Data::LocalIOManager* persist) : persistManager(persist) {
    HttpDataMgr::load(persistManager, HttpDataNo);
}

int HttpData_Completeness::getHttpRequestNo(const HttpRequest* request) {
    if (!request) return 0;
    // An act seen for the first time is stored with 1, and the number stays until incHttpRequestNo
    // moves it. A null request gives 0.
    auto [it, fresh] = HttpDataNo.emplace(request->Act(), 1);
    (void)fresh;
    return it->second;
}

void HttpData_Completeness::incHttpRequestNo(const HttpRequest* request) {
    if (!request) return;
    auto it = HttpDataNo.find(request->Act());
    if (it == HttpDataNo.end())
        HttpDataNo[request->Act()] = 1;
    else
        it->second = (it->second + 1) % MAX_NO;
}

void HttpData_Completeness::OnUnregister(int) {
    // Clears memory only. Save has to come first if the numbers are to be kept, since afterwards
    // it would write an empty list.
    HttpDataNo.clear();
}

bool HttpData_Completeness::Save() const {
    std::vector<HttpDataNoElement> elements;
    // The map goes from act to no, while the element takes no first; both are ints, so a swap
    // would compile.
    for (const auto& [act, no] : HttpDataNo) elements.push_back({no, act});
    return HttpDataMgr::save(persistManager, &elements);
}

}  // namespace Zt::Network
