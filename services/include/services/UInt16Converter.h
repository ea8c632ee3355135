#pragma once

#include <cstdint>

namespace Zt::Network {

// A 16-bit value and its two bytes.
struct UInt16Converter {
    std::uint16_t value = 0;
    std::uint8_t low() const { return static_cast<std::uint8_t>(value & 0xFF); }
    std::uint8_t high() const { return static_cast<std::uint8_t>(value >> 8); }
    static UInt16Converter FromBytes(std::uint8_t lowByte, std::uint8_t highByte) {
        return {static_cast<std::uint16_t>(lowByte | (highByte << 8))};
    }
};

}  // namespace Zt::Network
