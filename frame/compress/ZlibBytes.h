// The zlib byte streams that the compressed Base64 texts are made of and read from.
#pragma once

#include <string>
#include <string_view>

namespace Zt::Util::detail {

// windowBits: 15 + 16 for gzip, -15 for raw deflate.
std::string DeflateBytes(std::string_view in, int windowBits);
// Inflates in 4,096-byte steps; a truncated or damaged stream raises.
std::string InflateBytes(std::string_view in, int windowBits);

}  // namespace Zt::Util::detail
