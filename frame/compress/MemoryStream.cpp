/*
 * Writes bytes at the stream's position, overwriting what is there and growing the data as needed;
 * a gap before the position is filled with zeros.
 */
#include "frame/compress/MemoryStream.h"

#include <algorithm>

void MemoryStream::Write(const std::uint8_t* bytes, std::size_t offset, std::size_t count) {
    if (position + count > data.size()) data.resize(position + count);
    std::copy(bytes + offset, bytes + offset + count, data.begin() + static_cast<long>(position));
    position += count;
}
