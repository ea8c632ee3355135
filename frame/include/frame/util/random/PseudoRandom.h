// Chance tests and random bytes from one shared generator seeded with the tick count (the install salt).
#pragma once

#include <cstdint>
#include <vector>

#include "frame/util/random/SubtractiveRandom.h"

class PseudoRandom {
  public:
    static constexpr int THOUSAND = 1000;

    // The shared generator, created and seeded on first use.
    static PseudoRandom& getInstance();
    // A generator of its own, for a fixed sequence.
    explicit PseudoRandom(std::int32_t seed) : _random(seed) {}

    // True with odds (limitation + 1) in 1000.
    bool happen(int limitation);
    // True with probability p, in steps of 1/1000.
    bool happen(float p);
    int next(int n);
    int next(int min, int max);
    std::vector<std::uint8_t> generateRandom(int count);

  private:
    frame::util::SubtractiveRandom _random;
};
