/*
 * Packs text as a raw deflate stream in Base64, the form Deflate::Decompress reads; a failure
 * gives an empty optional, not an exception.
 */
#include "frame/compress/DeflateEx.h"

#include "ZlibBytes.h"
#include "frame/compress/Base64.h"

namespace Zt::Util {

using detail::DeflateBytes;

std::optional<std::string> DeflateEx::Compress(std::string_view text) {
    try {
        return Base64Encode(DeflateBytes(text, -15));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace Zt::Util
