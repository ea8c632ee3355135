/*
 * Encodes UTF-8 text for a URL in the %uXXXX style and repairs received bytes into valid UTF-8.
 * Both directions rest on CodePoints, which accepts a string only if all of it is valid.
 * UrlEncodeUnicode gives up with nullopt on a bad string, while DecodeUtf8 feeds in short slices
 * so that a bad byte costs only itself.
 */
#include "services/HttpUtil.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Hex.h"

namespace Zt::Network {

namespace {
// Code points of UTF-8 text; nothing for a broken sequence.
std::optional<std::vector<char32_t>> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. A stray
        // continuation byte such as 0xB8 matches none and gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 2) return std::nullopt;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const char32_t minOf[] = {0, 0, 0x80, 0x800, 0x10000};
        // minOf, indexed by length, refuses overlong forms: C0 80 decodes to 0, below the two-byte
        // minimum 0x80. UTF-16 surrogates and values past 0x10FFFF are refused too.
        if (cp < minOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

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

bool IsAsciiAlnum(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

std::optional<std::string> HttpUtil::UrlEncodeUnicode(const std::string& utf8) {
    auto cps = CodePoints(utf8);
    if (!cps) return std::nullopt;
    std::string out;
    auto unit = [&out](unsigned u) { out += "%u" + Hex(u, 4, false); };
    for (char32_t c : *cps) {
        if (IsAsciiAlnum(c) ||
            std::string_view("!'()*-._").find(static_cast<char>(c)) != std::string_view::npos) {
            // The cast above keeps just the low byte, so U+012A looks like '*' (0x2A); this check
            // sends it on to the %u form.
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
            // U+1F600 gives v = 0xF600, hence the units D83D and DE00.
            unit(static_cast<unsigned>(0xD800 + (v >> 10)));
            unit(static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string HttpUtil::DecodeUtf8(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    // Skips a byte order mark, at the very start only.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) i = 3;
    while (i < bytes.size()) {
        // Take the longest valid sequence here; a broken one becomes one replacement character per byte.
        bool took = false;
        for (std::size_t len = 1; len <= 4 && i + len <= bytes.size(); ++len) {
            // The lead byte fixes the length, so at most one slice length fits. For E4 B8 41 none
            // does: E4 and then B8 each become U+FFFD, and 41 is kept as 'A'.
            auto cps = CodePoints(bytes.substr(i, len));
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

}  // namespace Zt::Network
