// Compressed Base64 texts: gzip.
#pragma once

#include <string>
#include <string_view>

namespace Zt::Util {

class GZip {
  public:
    // UTF-8 bytes of the text through gzip (default level), then Base64. Errors raise.
    static std::string Compress(std::string_view text);
    // Base64, then gunzip read in 4,096-byte chunks, decoded as UTF-8. Errors raise.
    static std::string Decompress(std::string_view base64);
};

}  // namespace Zt::Util
