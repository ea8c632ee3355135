// Single-precision float <-> IEEE 754 binary16 bits.
#pragma once

#include <cstdint>

namespace PackedVector {

class HalfTypeHelper {
  public:
    // Rounds to nearest, ties to even; overflow gives infinity, NaN stays NaN, tiny values flush to zero or
    // become subnormals.
    static std::uint16_t Convert(float value);
    // Exact, subnormals included.
    static float Convert(std::uint16_t half);
};

}  // namespace PackedVector
