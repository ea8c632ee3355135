// A plain uniform generator after Knuth's subtractive method (lags 55 and 24) on 31-bit integers, seeded from
// one int: the table is filled in the order 21·i mod 55 and stirred four times. Used where the game takes a
// generator seeded with the tick count.
#pragma once

#include <cstdint>
#include <span>

namespace frame::util {

class SubtractiveRandom {
  public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    explicit SubtractiveRandom(std::int32_t seed);

    std::int32_t Next();                                              // [0, 2^31 - 1)
    std::int32_t Next(std::int32_t maxValue);                         // [0, maxValue)
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);  // [minValue, maxValue)
    double NextDouble();                                              // [0, 1)
    void NextBytes(std::span<std::uint8_t> buffer);

  private:
    std::int32_t Sample();
    std::int32_t ma_[56];
    int inext_ = 0;
    int inextp_ = 31;
};

}  // namespace frame::util
