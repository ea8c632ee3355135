// The helpers that append to a growable byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame/compress/MemoryStream.h"

class MemoryStreamExtensions {
  public:
    static void Append(MemoryStream& buffer, const std::vector<std::uint8_t>& bytes, std::size_t count);
    static void Append(MemoryStream& buffer, const std::vector<std::uint8_t>& bytes, std::size_t offset,
                       std::size_t count);
    static void Clear(MemoryStream& buffer);
};
