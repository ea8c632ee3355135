// The game's one random source. Every draw of the game goes through it: by default the engine's seeded
// generator, so that a match, a battle and a soak replay from their seed. A test puts a scripted source in
// its place through the game's hook set (GameHooks::Get().random).
#pragma once

#include <functional>

#include "engine/Math.h"

struct GameRandom {
    // Whole numbers from minInclusive up to, not including, maxExclusive (minInclusive when the range is
    // empty).
    std::function<int(int minInclusive, int maxExclusive)> whole;
    // Reals from minInclusive to maxInclusive, both included.
    std::function<float(float minInclusive, float maxInclusive)> real;
    // Starts the sequence again from a seed (the match's, the battle's or the host's).
    std::function<void(int seed)> seed;

    GameRandom();

    int Range(int minInclusive, int maxExclusive) const;
    float Range(float minInclusive, float maxInclusive) const;
    // 0..1, both included.
    float value() const;
    void Seed(int s) const;
    // Shapes drawn by the engine's generator itself: a scripted source leaves them to it.
    engine::Quaternion rotation() const;
    engine::Vector3 insideUnitSphere() const;
    engine::Vector3 onUnitSphere() const;
    engine::Vector2 insideUnitCircle() const;

    // The installed set's source.
    static GameRandom& Get();
};
