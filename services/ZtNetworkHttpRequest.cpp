/*
 * Builds the form-encoded query of a request and the 16-digit check value that signs it.
 * appendPara stores the parameter block, raw in sb and encoded in _param, and has to run before
 * toJson for the block to be sent. toJson signs the raw texts but sends the encoded ones. The
 * check value mixes random digits with a checksum keyed by some of those digits, so
 * VerifyCheckValue can recompute it from the token and the same raw fields.
 */
#include "services/ZtNetworkHttpRequest.h"

#include <array>
#include <cstdio>
#include <string>

#include "Hex.h"
#include "engine/Debug.h"
#include "frame/crypto/MessageDigest_Algorithm.h"
#include "game/GameRandom.h"
#include "services/BaseHttpRequest.h"
#include "services/BaseRequestParam.h"
#include "services/HttpData_Completeness.h"
#include "services/HttpUtil.h"

namespace Zt::Network {

namespace {
// The eight 16-bit words of the MD5 of the fields.
std::array<unsigned, 8> Words(const std::string& act, const std::string& v, const std::string& d,
                              const std::string& n, const std::string& upf) {
    // The fields are joined without separators, so their order is part of the signature; the 32
    // hex digits are then read four at a time.
    std::string md5 = MessageDigest_Algorithm::getMd5Hash(act + v + d + n + upf);
    std::array<unsigned, 8> w{};
    for (int i = 0; i < 8; ++i) w[i] = static_cast<unsigned>(std::stoul(md5.substr(i * 4, 4), nullptr, 16));
    return w;
}

// XORs each word with the key and keeps the low 16 bits of the total. With k = 0xFF and eight zero
// words the result is 8 * 0xFF = 0x7F8.
unsigned Sum(unsigned k, const std::array<unsigned, 8>& w) {
    unsigned s = 0;
    for (unsigned wi : w) s += k ^ wi;
    return s & 0xFFFF;
}

unsigned KeyOf(const std::string& token) {
    std::string k;
    for (int p : HttpRequest::KeyPositions) k += token[static_cast<std::size_t>(p)];
    return static_cast<unsigned>(std::stoul(k, nullptr, 16));
}
}  // namespace

HttpRequest::HttpRequest(int no, int swVersion, std::string platform, std::string urladd)
    : BaseHttpRequest(no),
      _act(no),
      _Version(swVersion),
      _PlatformId(std::move(platform)),
      _url(std::move(urladd)) {}

void HttpRequest::appendPara(const BaseRequestParam& reqParam) {
    _paramMem = &reqParam;
    sb = "[" + reqParam.generatePara() + "]";
    setParameter(DATA, sb);
}

// Returns true only when a new key was stored: emplace keeps an earlier value, and empty or
// non-UTF-8 text is refused.
bool HttpRequest::setParameter(const std::string& key, const std::string& value) {
    auto encoded = HttpUtil::UrlEncodeUnicode(value);
    if (!encoded) {
        engine::Debug::Log("setParameter: " + key + " is not UTF-8 text");
        return false;
    }
    if (encoded->empty()) return false;
    return _param.emplace(key, *encoded).second;
}

// Drops the brackets that appendPara adds, so "[{}]" gives "{}". The size check keeps the
// subtraction from wrapping round while sb is empty.
std::string HttpRequest::paramToJson() const {
    if (sb.size() < 2) return sb;
    return sb.substr(1, sb.size() - 2);
}

std::string HttpRequest::toJson(HttpData_Completeness* completeness) const {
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

std::string HttpRequest::CheckValue(const std::string& act, const std::string& v, const std::string& d,
                                    const std::string& n, const std::string& upf) {
    static const char* digits = "0123456789ABCDEF";
    std::string token(16, '0');
    for (char& c : token) c = digits[GameRandom::Get().Range(0, 16)];
    // The key is read before the check digits are written, and KeyPositions must not overlap the
    // high and low positions, or the verifier would derive another key. A sum of 0x1A2B puts '1'
    // and 'A' at HighPositions, '2' and 'B' at LowPositions.
    unsigned s = Sum(KeyOf(token), Words(act, v, d, n, upf));
    std::string hi = Hex(s >> 8, 2, true), lo = Hex(s & 0xFF, 2, true);
    token[static_cast<std::size_t>(HighPositions[0])] = hi[0];
    token[static_cast<std::size_t>(HighPositions[1])] = hi[1];
    token[static_cast<std::size_t>(LowPositions[0])] = lo[0];
    token[static_cast<std::size_t>(LowPositions[1])] = lo[1];
    return token;
}

bool HttpRequest::VerifyCheckValue(const std::string& token, const std::string& act, const std::string& v,
                                   const std::string& d, const std::string& n, const std::string& upf) {
    // This has to come first: the indexing below needs 16 characters, and std::stoul in KeyOf
    // throws when it finds no hex digit. Lower-case digits are refused too.
    if (token.size() != 16 || token.find_first_not_of("0123456789ABCDEF") != std::string::npos) return false;
    unsigned s = Sum(KeyOf(token), Words(act, v, d, n, upf));
    std::string hi = Hex(s >> 8, 2, true), lo = Hex(s & 0xFF, 2, true);
    auto at = [&token](int p) { return token[static_cast<std::size_t>(p)]; };
    return at(HighPositions[0]) == hi[0] && at(HighPositions[1]) == hi[1] && at(LowPositions[0]) == lo[0] &&
           at(LowPositions[1]) == lo[1];
}

}  // namespace Zt::Network
