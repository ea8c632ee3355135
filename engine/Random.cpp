/*
 * Draws random numbers, points and rotations from one shared xorshift generator. Next steps the
 * four-word state, Unit scales a draw to a float, and the shapes are built on these. Every draw
 * moves the shared sequence, so an extra call changes all later results; state and setState save
 * and restore the position.
 */
#include "engine/Random.h"

#include <cmath>

#include "engine/Application.h"

namespace engine {

namespace {
// Xorshift128, seeded the way the platform seeds it from one integer.
Random::State& St() {
    static Random::State s = [] {
        Random::State st{};
        std::uint32_t seed = 0x2545F491u;
        st.s0 = seed;
        st.s1 = seed * 1812433253u + 1;
        st.s2 = st.s1 * 1812433253u + 1;
        st.s3 = st.s2 * 1812433253u + 1;
        return st;
    }();
    return s;
}
std::uint32_t Next() {
    Random::State& s = St();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    // s3 already holds the newest word and is mixed last, after the older words have moved down.
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}
float Unit() {
    // Keeps 23 bits, which a float holds exactly. Dividing by the largest such value makes both 0
    // and 1 possible results.
    return static_cast<float>(Next() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}
}  // namespace

void Random::InitState(int seed) {
    State& s = St();
    s.s0 = static_cast<std::uint32_t>(seed);
    // The added 1 keeps seed 0 from giving an all-zero state, which xorshift could never leave: s0
    // is 0 but s1 becomes 1.
    s.s1 = s.s0 * 1812433253u + 1;
    s.s2 = s.s1 * 1812433253u + 1;
    s.s3 = s.s2 * 1812433253u + 1;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        if (maxExclusive == minInclusive) return minInclusive;
        std::swap(minInclusive, maxExclusive);
        ++minInclusive;  // the range (max, min] mirrored
    }
    // Widened to 64 bits because the distance between two ints can exceed an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float a, float b) {
    return a + (b - a) * Unit();
}
float Random::value() {
    return Unit();
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw of
    // 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(Unit());
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // Equal steps in z cover equal areas of the sphere. The max keeps rounding from feeding sqrt a
    // negative.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius: a draw of 0.25 gives 0.5.
    float r = std::sqrt(Unit());
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = Unit(), u2 = Unit() * 2.0f * Mathf::PI, u3 = Unit() * 2.0f * Mathf::PI;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

Random::State Random::state() {
    return St();
}
void Random::setState(State s) {
    St() = s;
}

}  // namespace engine
