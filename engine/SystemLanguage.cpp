/*
 * Converts between SystemLanguage values and their English names through one table, where a
 * value's number is its index. Both directions fall back to Unknown, so neither reports an error.
 */
#include "engine/SystemLanguage.h"

#include <array>

namespace engine {

namespace {
// The order must follow the numeric values of SystemLanguage, or both conversions go wrong
// together: English is at index 10 and Unknown at 42. A new language needs its name at the
// matching index and the size raised. One name too many fails to compile, but one too few leaves a
// null pointer at the end, which both functions would then read as a string.
constexpr std::array<const char*, 43> kNames = {"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};
}  // namespace

std::string ToString(SystemLanguage l) {
    // A negative value turns into a huge unsigned number, so the single upper bound check below
    // covers both ends of the range.
    auto i = static_cast<std::size_t>(l);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

SystemLanguage SystemLanguageFromName(const std::string& name) {
    // The match is exact and case-sensitive: "French" is found at index 14, while "french" or an
    // empty name matches nothing and gives Unknown.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

}  // namespace engine
