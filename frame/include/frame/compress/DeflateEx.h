#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/compress/Deflate.h"

namespace Zt::Util {

class DeflateEx {
  public:
    static std::string Decompress(std::string_view base64) { return Deflate::Decompress(base64); }
    // Raw deflate (default level) of the UTF-8 bytes, then Base64; nothing on any error.
    static std::optional<std::string> Compress(std::string_view text);
};

}  // namespace Zt::Util
