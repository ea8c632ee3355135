/*
 * Runs zlib over a whole input in memory and collects the output through a 4,096-byte chunk.
 * windowBits picks the container, so packing and unpacking need matching values. The error
 * branches free the zlib state before they throw.
 */
#include "ZlibBytes.h"

#include <zlib.h>

#include "engine/Object.h"

namespace Zt::Util::detail {

std::string DeflateBytes(std::string_view in, int windowBits) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw engine::Exception("deflate could not start");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char chunk[4096];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        // The whole input is there from the start, so each call can ask for Z_FINISH; when the
        // chunk fills up before the end, the loop offers it again.
        rc = deflate(&zs, Z_FINISH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            throw engine::Exception("deflate failed");
        }
        out.append(chunk, sizeof chunk - zs.avail_out);
    } while (rc != Z_STREAM_END);
    deflateEnd(&zs);
    return out;
}

std::string InflateBytes(std::string_view in, int windowBits) {
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK) throw engine::Exception("inflate could not start");
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char chunk[4096];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // Empty input ends here: inflate makes no progress and sets no message, so the text is
            // "data error".
            std::string msg = zs.msg ? zs.msg : "data error";
            inflateEnd(&zs);
            throw engine::Exception("InvalidDataException: " + msg);
        }
        out.append(chunk, sizeof chunk - zs.avail_out);
        // Input used up with room left in the chunk means that the end mark never came. With a
        // full chunk, output may still be held back, so the loop goes on.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw engine::Exception("InvalidDataException: unexpected end of the compressed data");
        }
    }
    inflateEnd(&zs);
    return out;
}

}  // namespace Zt::Util::detail
