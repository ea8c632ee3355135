/*
 * Unpacks Base64 text that holds a raw deflate stream: it is decoded, inflated whole in memory,
 * then copied through a 4,096-byte buffer into the result.
 */
#include "frame/compress/Deflate.h"

#include <sstream>
#include <vector>

#include "ZlibBytes.h"
#include "frame/compress/Base64.h"
#include "frame/compress/StreamUtils.h"

namespace Zt::Util {

using detail::InflateBytes;

std::string Deflate::Decompress(std::string_view base64) {
    std::istringstream inflated(InflateBytes(Base64Decode(base64), -15));
    std::ostringstream out;
    std::vector<char> buffer(4096);
    StreamUtils::Copy(&inflated, &out, &buffer);
    return out.str();
}

}  // namespace Zt::Util
