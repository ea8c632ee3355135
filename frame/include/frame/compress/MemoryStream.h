// A growable byte buffer with a position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct MemoryStream {
    std::vector<std::uint8_t> data;
    std::size_t position = 0;
    std::size_t length() const { return data.size(); }
    // Writes at the position, growing the buffer as needed.
    void Write(const std::uint8_t* bytes, std::size_t offset, std::size_t count);
};
