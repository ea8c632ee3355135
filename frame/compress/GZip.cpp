#include "frame/compress/GZip.h"

#include "ZlibBytes.h"
#include "frame/compress/Base64.h"

namespace Zt::Util {

using detail::DeflateBytes;
using detail::InflateBytes;

std::string GZip::Compress(std::string_view text) {
    return Base64Encode(DeflateBytes(text, 15 + 16));
}

// Decoded as UTF-8, like Compress encodes, so that non-ASCII texts survive the round trip.
std::string GZip::Decompress(std::string_view base64) {
    return InflateBytes(Base64Decode(base64), 15 + 16);
}

}  // namespace Zt::Util
