/*
 * Draws repeatable numbers from a 55-entry table by subtraction. The constructor fills and stirs
 * the table from the seed; Sample then replaces one entry per call with the difference of two, and
 * the other methods scale or mask that result. Entries stay from 0 up to, not including, MBIG.
 */
#include "frame/util/random/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

#include "frame/util/ArgumentOutOfRangeError.h"

namespace frame::util {

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // Fill the table from the seed in the scattered order 21·i mod 55, then stir it four times.
    std::int64_t abs = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::llabs(seed);
    std::int64_t mj = std::llabs(MSEED - abs) % MBIG;
    ma_[0] = 0;
    ma_[55] = static_cast<std::int32_t>(mj);
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once: 21,
        // 42, 8 and so on. Slot 55 is already set.
        int ii = (21 * i) % 55;
        ma_[ii] = static_cast<std::int32_t>(mk);
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = ma_[ii];
    }
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 55; ++i) {
            std::int64_t v = static_cast<std::int64_t>(ma_[i]) - ma_[1 + (i + 30) % 55];
            if (v < 0) v += MBIG;
            ma_[i] = static_cast<std::int32_t>(v);
        }
    inext_ = 0;
    // Keeps the second index 31 slots ahead: the first Sample subtracts slot 32 from slot 1, and
    // both indices wrap from 55 to 1.
    inextp_ = 31;
}

std::int32_t SubtractiveRandom::Sample() {
    if (++inext_ == 56) inext_ = 1;
    if (++inextp_ == 56) inextp_ = 1;
    std::int64_t v = static_cast<std::int64_t>(ma_[inext_]) - ma_[inextp_];
    if (v < 0) v += MBIG;
    ma_[inext_] = static_cast<std::int32_t>(v);
    return ma_[inext_];
}

std::int32_t SubtractiveRandom::Next() {
    return Sample();
}

double SubtractiveRandom::NextDouble() {
    return Sample() * (1.0 / MBIG);
}

std::int32_t SubtractiveRandom::Next(std::int32_t maxValue) {
    if (maxValue < 0) throw ArgumentOutOfRangeError("maxValue", "'maxValue' must be greater than zero.");
    return static_cast<std::int32_t>(NextDouble() * maxValue);
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (minValue > maxValue)
        throw ArgumentOutOfRangeError("minValue", "'minValue' cannot be greater than maxValue.");
    // Held in 64 bits, since the difference of two ints can exceed an int.
    std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    return static_cast<std::int32_t>(minValue +
                                     static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)));
}

void SubtractiveRandom::NextBytes(std::span<std::uint8_t> buffer) {
    for (auto& b : buffer) b = static_cast<std::uint8_t>(Sample() & 0xFF);
}

}  // namespace frame::util
