// Compressed Base64 texts: raw deflate.
#pragma once

#include <string>
#include <string_view>

namespace Zt::Util {

class Deflate {
  public:
    // Base64, then raw inflate (no zlib header), decoded as UTF-8. Errors raise.
    static std::string Decompress(std::string_view base64);
};

}  // namespace Zt::Util
