// The engine's seedable random source. Whole-number ranges exclude their upper bound; float ranges include
// it.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Random {
  public:
    static void InitState(int seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1, both included
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotation();

    // The generator's state, so that a caller can draw from a fixed sequence and restore it.
    struct State {
        std::uint32_t s0, s1, s2, s3;
    };
    static State state();
    static void setState(State s);
};

}  // namespace engine
