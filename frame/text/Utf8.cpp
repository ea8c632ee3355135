/*
 * Converts between UTF-8 and UTF-32 with ICU's macros, putting U+FFFD in place of input it cannot
 * convert, so neither direction reports an error.
 */
#include "frame/text/Utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace morlen::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        // Moves i forward even over ill-formed bytes, which set c negative, so the loop ends.
        U8_NEXT(bytes, i, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t n = 0;
        UBool error = false;
        U8_APPEND(buffer, n, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
        // Surrogates such as 0xD800 and values above 0x10FFFF land here.
        if (error) {
            n = 0;
            U8_APPEND_UNSAFE(buffer, n, 0xFFFD);
        }
        out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
    }
    return out;
}

}  // namespace morlen::Utf8
