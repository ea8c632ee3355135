#pragma once

#include <optional>
#include <string>

namespace Zt::Network {

class HttpUtil {
  public:
    // Letters, digits and "!'()*-._" stay, a space becomes "+", characters from 128 up become "%u" and four
    // hex digits, others "%" and two. Nothing for text that is not UTF-8.
    static std::optional<std::string> UrlEncodeUnicode(const std::string& utf8);
    // Invalid UTF-8 sequences become U+FFFD; a leading byte-order mark is dropped.
    static std::string DecodeUtf8(const std::string& bytes);
};

}  // namespace Zt::Network
