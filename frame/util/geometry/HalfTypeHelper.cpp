#include "frame/util/geometry/HalfTypeHelper.h"

#include <bit>

namespace PackedVector {

namespace {
// Drops the low `shift` bits of m, rounding to nearest with ties to even.
std::uint32_t RoundShift(std::uint32_t m, int shift) {
    std::uint32_t kept = m >> shift;
    std::uint32_t rest = m & ((1u << shift) - 1u);
    std::uint32_t half = 1u << (shift - 1);
    if (rest > half || (rest == half && (kept & 1u))) ++kept;
    return kept;
}
}  // namespace

std::uint16_t HalfTypeHelper::Convert(float value) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    std::uint32_t sign = (bits >> 16) & 0x8000u;
    int exp = static_cast<int>((bits >> 23) & 0xFFu);
    std::uint32_t mant = bits & 0x7FFFFFu;

    if (exp == 0xFF) {
        if (mant == 0) return static_cast<std::uint16_t>(sign | 0x7C00u);
        std::uint32_t top = mant >> 13;
        if (top == 0) top = 0x200u;  // a NaN must keep a mantissa bit
        return static_cast<std::uint16_t>(sign | 0x7C00u | top);
    }
    int e = exp - 127;
    if (e > 15) return static_cast<std::uint16_t>(sign | 0x7C00u);
    if (e >= -14) {
        // A carry out of the mantissa moves into the exponent, up to infinity.
        std::uint32_t h = (static_cast<std::uint32_t>(e + 15) << 10) | (mant >> 13);
        std::uint32_t rest = mant & 0x1FFFu;
        if (rest > 0x1000u || (rest == 0x1000u && (h & 1u))) ++h;
        return static_cast<std::uint16_t>(sign | h);
    }
    if (e < -25) return static_cast<std::uint16_t>(sign);
    // Subnormal half: units of 2^-24.
    std::uint32_t m = mant | 0x800000u;
    return static_cast<std::uint16_t>(sign | RoundShift(m, -(e + 1)));
}

float HalfTypeHelper::Convert(std::uint16_t half) {
    std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000u) << 16;
    std::uint32_t exp = (half >> 10) & 0x1Fu;
    std::uint32_t mant = half & 0x3FFu;
    std::uint32_t bits;
    if (exp == 0x1F) {
        bits = sign | 0x7F800000u | (mant << 13);
    } else if (exp != 0) {
        bits = sign | ((exp + 112u) << 23) | (mant << 13);
    } else if (mant == 0) {
        bits = sign;
    } else {
        // Normalise the subnormal: shift until the hidden bit appears.
        int e = -14;
        while (!(mant & 0x400u)) {
            mant <<= 1;
            --e;
        }
        mant &= 0x3FFu;
        bits = sign | (static_cast<std::uint32_t>(e + 127) << 23) | (mant << 13);
    }
    return std::bit_cast<float>(bits);
}

}  // namespace PackedVector
