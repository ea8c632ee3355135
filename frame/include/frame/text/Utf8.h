// UTF-8 to code points and back for the text fixing; an ill-formed byte sequence reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace morlen::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace morlen::Utf8
