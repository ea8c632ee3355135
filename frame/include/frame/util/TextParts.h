// Splitting and reading the small texts of the tables and messages ("1#2#3", "a|b|c", "70@12@0").
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace Zt::Util {

// Every part between separators, empty ones included: "a##b" gives "a", "", "b"; "" gives one empty part.
inline std::vector<std::string_view> SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view p : SplitView(text, separator)) parts.emplace_back(p);
    return parts;
}

// A whole decimal integer, "-" allowed, and nothing else (no "+", no spaces).
inline bool ParseWholeInt(std::string_view s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace Zt::Util
