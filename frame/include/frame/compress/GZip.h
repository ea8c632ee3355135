// Compressed Base64 texts: gzip and raw deflate.
#pragma once

#include <optional>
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

class Deflate {
  public:
    // Base64, then raw inflate (no zlib header), decoded as UTF-8. Errors raise.
    static std::string Decompress(std::string_view base64);
};

class DeflateEx {
  public:
    static std::string Decompress(std::string_view base64) { return Deflate::Decompress(base64); }
    // Raw deflate (default level) of the UTF-8 bytes, then Base64; nothing on any error.
    static std::optional<std::string> Compress(std::string_view text);
};

}  // namespace Zt::Util
