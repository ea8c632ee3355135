/*
 * Adds slices of a byte vector to a memory stream at its current position, after a bounds check,
 * and empties the stream for reuse.
 */
#include "frame/compress/MemoryStreamExtensions.h"

#include "engine/Object.h"

void MemoryStreamExtensions::Append(MemoryStream& buffer, const std::vector<std::uint8_t>& bytes,
                                    std::size_t count) {
    Append(buffer, bytes, 0, count);
}

void MemoryStreamExtensions::Append(MemoryStream& buffer, const std::vector<std::uint8_t>& bytes,
                                    std::size_t offset, std::size_t count) {
    // The subtraction can't wrap after the first test, while offset + count could. With 10 bytes
    // and offset 8, a count of 3 fails as 3 > 2.
    if (offset > bytes.size() || count > bytes.size() - offset)
        throw engine::Exception("ArgumentException: Offset and length were out of bounds for the array");
    buffer.Write(bytes.data(), offset, count);
}

void MemoryStreamExtensions::Clear(MemoryStream& buffer) {
    buffer.data.clear();
    // Otherwise the next write would start at the old position, behind a run of zeros.
    buffer.position = 0;
}
