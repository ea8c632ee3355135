/*
 * Answers chance questions and draws numbers and bytes from one generator, _random; the shared
 * instance is seeded from the tick count at its first use.
 */
#include "frame/util/random/PseudoRandom.h"

#include "frame/util/ArgumentOutOfRangeError.h"
#include "frame/util/Clock.h"

PseudoRandom& PseudoRandom::getInstance() {
    static PseudoRandom instance(frame::util::Clock::tickCount());
    return instance;
}

bool PseudoRandom::happen(int limitation) {
    return limitation >= _random.Next(THOUSAND);
}

bool PseudoRandom::happen(float p) {
    // The two ends are settled without a draw, so they leave the sequence unmoved.
    if (p <= 0.0f) return false;
    if (p >= 1.0f) return true;
    return static_cast<int>(p * THOUSAND) >= _random.Next(THOUSAND);
}

int PseudoRandom::next(int n) {
    return _random.Next(n);
}
int PseudoRandom::next(int min, int max) {
    return _random.Next(min, max);
}

std::vector<std::uint8_t> PseudoRandom::generateRandom(int count) {
    // Checked before the cast, which would turn -1 into a huge size.
    if (count < 0) throw frame::util::ArgumentOutOfRangeError("count", "count must be >=0");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    _random.NextBytes(bytes);
    return bytes;
}
