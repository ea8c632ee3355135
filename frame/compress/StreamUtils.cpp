/*
 * Copies one stream to another, from its current position to the end, in pieces as large as the
 * caller's buffer.
 */
#include "frame/compress/StreamUtils.h"

#include "engine/Object.h"

namespace Zt::Util {

void StreamUtils::Copy(std::istream* source, std::ostream* destination, std::vector<char>* buffer) {
    if (!source) throw engine::Exception("Value cannot be null. (Parameter 'source')");
    if (!destination) throw engine::Exception("Value cannot be null. (Parameter 'destination')");
    if (!buffer) throw engine::Exception("Value cannot be null. (Parameter 'buffer')");
    if (buffer->size() < 128) throw engine::Exception("Buffer is too small (Parameter 'buffer')");
    for (;;) {
        source->read(buffer->data(), static_cast<std::streamsize>(buffer->size()));
        std::streamsize got = source->gcount();
        // The last short read sets the fail bit but still counts its bytes, so the count ends the
        // loop, not the stream's state. With a 4,096-byte buffer, 5,000 bytes come as 4,096, 904
        // and 0.
        if (got <= 0) break;
        destination->write(buffer->data(), got);
    }
    destination->flush();
}

}  // namespace Zt::Util
