/*
 * Produces pseudo-random numbers from four 32-bit words by xor and shift. Step advances the words,
 * and the number, bool and byte draws are cut from its output, so the order and kind of calls
 * decide what each one returns. Reinitialise sets the words from a seed; when the caller gives
 * none, FreshSeed makes one from the clock, the object's address and a shared counter.
 */
#include "frame/util/random/NetRandom.h"

#include <functional>

#include "frame/util/ArgumentOutOfRangeError.h"
#include "frame/util/Clock.h"

std::atomic<std::int32_t> NetRandom::s_extraSeed{0};

NetRandom& NetRandom::Instance() {
    // Made when the class is first used; the extra seed starts at 42 from then on.
    static NetRandom* instance = [] {
        // Order matters: this construction bumps the counter through FreshSeed and the store then
        // resets it, so the next unseeded generator adds 43.
        auto* r = new NetRandom(InstanceTag{});
        s_extraSeed.store(42);
        return r;
    }();
    return *instance;
}

// The counter keeps seeds apart when two generators are made in the same tick, even at a reused
// address. The sum is unsigned, so it wraps without undefined overflow.
std::int32_t NetRandom::FreshSeed(const void* self) {
    auto hash = static_cast<std::uint32_t>(std::hash<const void*>{}(self));
    auto mixed = static_cast<std::uint32_t>(frame::util::Clock::tickCount()) ^ hash;
    auto extra = static_cast<std::uint32_t>(s_extraSeed.fetch_add(1) + 1);
    return static_cast<std::int32_t>(mixed + extra);
}

// Must not call Instance(), which is still initialising its static when this runs.
NetRandom::NetRandom(InstanceTag) {
    Reinitialise(FreshSeed(this));
}

NetRandom::NetRandom() {
    Instance();
    Reinitialise(FreshSeed(this));
}

NetRandom::NetRandom(std::int32_t seed) {
    Reinitialise(seed);
}

void NetRandom::Reinitialise(std::int32_t seed) {
    x = static_cast<std::uint32_t>(seed);
    y = Y;
    z = Z;
    w = W;
}

std::uint32_t NetRandom::Step() {
    std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

std::int32_t NetRandom::Next() {
    // 0x7FFFFFFF is skipped so the result stays below int max.
    std::uint32_t r;
    do r = Step() & 0x7FFFFFFFu;
    while (r == 0x7FFFFFFFu);
    return static_cast<std::int32_t>(r);
}

std::int32_t NetRandom::Next(std::int32_t upperBound) {
    if (upperBound < 0) throw frame::util::ArgumentOutOfRangeError("upperBound", "upperBound must be >=0");
    std::uint32_t r = Step();
    return static_cast<std::int32_t>(REAL_UNIT_INT * static_cast<double>(r & 0x7FFFFFFFu) * upperBound);
}

std::int32_t NetRandom::Next(std::int32_t lowerBound, std::int32_t upperBound) {
    if (lowerBound > upperBound)
        throw frame::util::ArgumentOutOfRangeError("upperBound", "upperBound must be >=lowerBound");
    std::uint32_t r = Step();
    // Held in 64 bits, as the span from -2000000000 to 2000000000 is 4000000000, more than an int
    // holds. Equal bounds give lowerBound.
    std::int64_t range = static_cast<std::int64_t>(upperBound) - lowerBound;
    if (range > 0x7FFFFFFF) {
        // The span does not fit an int: scale the whole 32-bit output instead.
        return static_cast<std::int32_t>(
            lowerBound + static_cast<std::int64_t>(REAL_UNIT_UINT * r * static_cast<double>(range)));
    }
    return lowerBound + static_cast<std::int32_t>(REAL_UNIT_INT * static_cast<double>(r & 0x7FFFFFFFu) *
                                                  static_cast<double>(range));
}

double NetRandom::NextDouble() {
    return REAL_UNIT_INT * static_cast<double>(Step() & 0x7FFFFFFFu);
}
float NetRandom::NextSingle() {
    return static_cast<float>(NextDouble());
}
std::uint32_t NetRandom::NextUInt() {
    return Step();
}
std::int32_t NetRandom::NextInt() {
    return static_cast<std::int32_t>(Step() & 0x7FFFFFFFu);
}

bool NetRandom::NextBool() {
    // One Step serves 32 calls: the mask moves from bit 31 down to bit 0, and a mask of 1 means
    // the last bit is spent.
    if (bitMask == 1) {
        bitBuffer = Step();
        bitMask = 0x80000000u;
        return (bitBuffer & bitMask) == 0;
    }
    bitMask >>= 1;
    return (bitBuffer & bitMask) == 0;
}

void NetRandom::NextBytes(std::span<std::uint8_t> buffer) {
    std::size_t i = 0;
    for (; i + 4 <= buffer.size(); i += 4) {
        std::uint32_t r = Step();
        buffer[i] = static_cast<std::uint8_t>(r);
        buffer[i + 1] = static_cast<std::uint8_t>(r >> 8);
        buffer[i + 2] = static_cast<std::uint8_t>(r >> 16);
        buffer[i + 3] = static_cast<std::uint8_t>(r >> 24);
    }
    // A 10-byte buffer takes two Steps for 8 bytes and a third for the last 2, whose remaining
    // bits are dropped.
    if (i < buffer.size()) {
        std::uint32_t r = Step();
        for (; i < buffer.size(); ++i, r >>= 8) buffer[i] = static_cast<std::uint8_t>(r);
    }
}
