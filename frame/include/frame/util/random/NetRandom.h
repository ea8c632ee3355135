// Marsaglia's xorshift-128 generator: request nonces and the game's seeded draws.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

class NetRandom {
  public:
    static constexpr std::uint32_t Y = 842502087u;
    static constexpr std::uint32_t Z = 3579807591u;
    static constexpr std::uint32_t W = 273326509u;
    static constexpr double REAL_UNIT_INT = 1.0 / (static_cast<double>(0x7FFFFFFF) + 1.0);
    static constexpr double REAL_UNIT_UINT = 1.0 / (static_cast<double>(0xFFFFFFFFu) + 1.0);

    // The shared generator.
    static NetRandom& Instance();
    // Bumped on every unseeded creation so that two generators made in the same tick differ.
    static std::atomic<std::int32_t> s_extraSeed;

    NetRandom();
    explicit NetRandom(std::int32_t seed);

    // Restarts the sequence from `seed`; the bit buffer of NextBool is kept.
    void Reinitialise(std::int32_t seed);

    std::int32_t Next();                                                  // [0, int max)
    std::int32_t Next(std::int32_t upperBound);                           // [0, upperBound)
    std::int32_t Next(std::int32_t lowerBound, std::int32_t upperBound);  // [lowerBound, upperBound)
    double NextDouble();                                                  // [0, 1)
    float NextSingle();
    std::uint32_t NextUInt();
    std::int32_t NextInt();  // [0, int max]
    bool NextBool();
    void NextBytes(std::span<std::uint8_t> buffer);

  private:
    struct InstanceTag {};
    explicit NetRandom(InstanceTag);
    std::uint32_t Step();
    static std::int32_t FreshSeed(const void* self);

    std::uint32_t x = 0, y = 0, z = 0, w = 0;
    std::uint32_t bitBuffer = 0;
    std::uint32_t bitMask = 1;
};
