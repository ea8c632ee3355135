#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "UtilFixture.h"
#include "engine/Random.h"
#include "frame/util/ArgumentOutOfRangeError.h"
#include "frame/util/random/NetRandom.h"
#include "frame/util/random/PseudoRandom.h"
#include "frame/util/random/SubtractiveRandom.h"
#include "frame/util/random/WeightNum.h"

using frame::util::SubtractiveRandom;

// Sequences worked out by hand from the generators' definitions (Knuth's subtractive method with the 21·i
// table order and four stirring rounds; xorshift-128 with the fixed y, z, w).
TEST(SubtractiveRandomTest, FixedSeedsGiveTheDefinedSequences) {
    struct Case {
        std::int32_t seed;
        std::array<std::int32_t, 5> first;
    } cases[] = {
        {0, {1976681210, 551155468, 2145952487, 324791282, 261666074}},
        {12345, {1317118433, 1814323887, 1564632889, 974916349, 349212483}},
        {-7, {97063326, 1966305870, 1456410207, 1846054984, 1333457048}},
    };
    for (const auto& c : cases) {
        SubtractiveRandom r(c.seed);
        for (std::int32_t want : c.first) EXPECT_EQ(r.Next(), want) << c.seed;
    }
    // A negative seed and its magnitude give the same sequence; int min does not overflow.
    SubtractiveRandom a(7), b(-7);
    EXPECT_EQ(a.Next(), b.Next());
    SubtractiveRandom lowest(std::numeric_limits<std::int32_t>::min());
    EXPECT_GE(lowest.Next(), 0);
}

TEST(SubtractiveRandomTest, RangesAndErrors) {
    SubtractiveRandom r(12345);
    // 1317118433 / (2^31 - 1) * 1000 = 613.3...
    EXPECT_EQ(r.Next(1000), 613);
    for (int i = 0; i < 2000; ++i) {
        int v = r.Next(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        int w = r.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(w, std::numeric_limits<int>::max());
    }
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_THROW(r.Next(-1), frame::util::ArgumentOutOfRangeError);
    EXPECT_THROW(r.Next(3, 2), frame::util::ArgumentOutOfRangeError);
}

TEST(PseudoRandomTest, ChanceTestsAtTheirEdges) {
    PseudoRandom r(2024);
    int trueAt999 = 0, trueAtMinus1 = 0, trueAt0005 = 0, trueAtHalf = 0;
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) {
        trueAt999 += r.happen(999);
        trueAtMinus1 += r.happen(-1);
        trueAt0005 += r.happen(0.0005f);  // 0.5 thousandths truncate to 0: one time in 1000
        trueAtHalf += r.happen(0.5f);
    }
    EXPECT_EQ(trueAt999, draws);
    EXPECT_EQ(trueAtMinus1, 0);
    EXPECT_NEAR(trueAt0005, draws / 1000, 60);
    EXPECT_NEAR(trueAtHalf, draws * 501 / 1000, 1500);
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(r.happen(0.0f));
        EXPECT_FALSE(r.happen(-0.5f));
        EXPECT_TRUE(r.happen(1.0f));
        EXPECT_TRUE(r.happen(3.0f));
    }
}

TEST(PseudoRandomTest, SequenceBytesAndSharedInstance) {
    PseudoRandom r(12345);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(r.next(1000));
    EXPECT_EQ(got, (std::vector<int>{613, 844, 728, 453, 162, 655, 229, 479}));

    PseudoRandom bytes(0);
    auto b = bytes.generateRandom(3);
    // Low bytes of 1976681210, 551155468, 2145952487.
    EXPECT_EQ(b, (std::vector<std::uint8_t>{0xFA, 0x0C, 0xE7}));
    EXPECT_TRUE(bytes.generateRandom(0).empty());
    EXPECT_THROW(bytes.generateRandom(-1), frame::util::ArgumentOutOfRangeError);

    // The shared generator is seeded from the tick count at its first use.
    frame::util::Clock::setTickCount([] { return 12345; });
    PseudoRandom& shared = PseudoRandom::getInstance();
    EXPECT_EQ(&shared, &PseudoRandom::getInstance());
    frame::util::Clock::UseRealClocks();
    for (int i = 0; i < 100; ++i) {
        int v = shared.next(10, 20);
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 20);
    }
}

TEST(NetRandomTest, FixedSeedsGiveTheXorshiftSequence) {
    NetRandom zero(0);
    // From x = 0, y = Y, z = Z, w = W: t = 0, so w = W ^ (W >> 19).
    EXPECT_EQ(zero.NextUInt(), NetRandom::W ^ (NetRandom::W >> 19));
    for (std::uint32_t want : {2660065245u, 3082852308u, 4072804168u, 3083912503u})
        EXPECT_EQ(zero.NextUInt(), want);

    NetRandom r(12345);
    EXPECT_EQ(r.NextUInt(), 298506853u);
    EXPECT_EQ(r.NextInt(), static_cast<std::int32_t>(2668439084u & 0x7FFFFFFF));
    EXPECT_DOUBLE_EQ(r.NextDouble(), (3057708565u & 0x7FFFFFFF) * NetRandom::REAL_UNIT_INT);
    EXPECT_FLOAT_EQ(r.NextSingle(),
                    static_cast<float>((4081219257u & 0x7FFFFFFF) * NetRandom::REAL_UNIT_INT));

    NetRandom bounded(12345);
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(bounded.Next(100));
    EXPECT_EQ(got, (std::vector<int>{13, 24, 42, 90, 40}));

    // Reinitialise restarts the sequence.
    r.Reinitialise(12345);
    EXPECT_EQ(r.NextUInt(), 298506853u);
}

TEST(NetRandomTest, RangesAndErrors) {
    NetRandom r(99);
    for (int i = 0; i < 5000; ++i) {
        int a = r.Next();
        EXPECT_GE(a, 0);
        EXPECT_LT(a, std::numeric_limits<int>::max());
        int b = r.Next(-5, 5);
        EXPECT_GE(b, -5);
        EXPECT_LT(b, 5);
        // A span wider than int: the whole 32-bit output is scaled.
        int c = r.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(c, std::numeric_limits<int>::max());
    }
    EXPECT_EQ(r.Next(7, 7), 7);
    // One step from seed 0 on the wide span: lower + REAL_UNIT_UINT * w * span.
    NetRandom wide(0);
    std::uint32_t w = NetRandom::W ^ (NetRandom::W >> 19);
    double span = 4294967295.0;
    EXPECT_EQ(wide.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              static_cast<int>(std::numeric_limits<int>::min() +
                               static_cast<long long>(NetRandom::REAL_UNIT_UINT * w * span)));

    try {
        r.Next(-1);
        FAIL() << "no error";
    } catch (const frame::util::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName(), "upperBound");
        EXPECT_STREQ(e.what(), "upperBound must be >=0");
    }
    try {
        r.Next(3, 2);
        FAIL() << "no error";
    } catch (const frame::util::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName(), "upperBound");
        EXPECT_STREQ(e.what(), "upperBound must be >=lowerBound");
    }
}

TEST(NetRandomTest, BoolsComeFromTheTopBitDown) {
    NetRandom r(0);
    std::uint32_t first = NetRandom::W ^ (NetRandom::W >> 19);
    for (int bit = 31; bit >= 0; --bit) EXPECT_EQ(r.NextBool(), ((first >> bit) & 1u) == 0) << bit;
    // The 33rd draw takes a new word.
    EXPECT_EQ(r.NextBool(), (2660065245u & 0x80000000u) == 0);
}

TEST(NetRandomTest, BytesLowByteFirst) {
    NetRandom r(0);
    std::array<std::uint8_t, 6> b{};
    r.NextBytes(b);
    std::uint32_t w1 = NetRandom::W ^ (NetRandom::W >> 19), w2 = 2660065245u;
    EXPECT_EQ(b, (std::array<std::uint8_t, 6>{
                     static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(w1 >> 8),
                     static_cast<std::uint8_t>(w1 >> 16), static_cast<std::uint8_t>(w1 >> 24),
                     static_cast<std::uint8_t>(w2), static_cast<std::uint8_t>(w2 >> 8)}));
    // The tail used one step of its own.
    EXPECT_EQ(r.NextUInt(), 3082852308u);
}

TEST_F(UtilTest, NetRandomsMadeInTheSameTickDiffer) {
    frame::util::Clock::setTickCount([] { return 1000; });
    NetRandom::Instance();
    std::set<std::uint32_t> firsts;
    for (int i = 0; i < 50; ++i) {
        NetRandom r;
        firsts.insert(r.NextUInt());
    }
    EXPECT_EQ(firsts.size(), 50u);
    EXPECT_GE(NetRandom::s_extraSeed.load(), 42 + 50);
}

TEST(WeightNumTest, PicksByRunningWeight) {
    WeightNum w;
    w.InitData({1, 2, 3}, {10, 20, 70});
    EXPECT_EQ(w.Lenght, 3);
    EXPECT_EQ(w.Total, 100.0f);
    struct Case {
        float r, want;
    } cases[] = {{1, 1}, {10, 1}, {10.5f, 2}, {30, 2}, {30.01f, 3}, {100, 3}, {101, 1}, {0, 1}};
    for (const auto& c : cases) EXPECT_EQ(w.GetDataFor(c.r), c.want) << c.r;

    // The draw is r in [1, Total] from the engine's source.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        engine::Random::InitState(seed);
        float r = engine::Random::Range(1.0f, 100.0f);
        engine::Random::InitState(seed);
        EXPECT_EQ(w.GetData(), r <= 10 ? 1.0f : (r <= 30 ? 2.0f : 3.0f)) << seed;
    }
}

TEST(WeightNumTest, FractionalWeightsEmptyAndShortLists) {
    WeightNum half;
    half.InitData({5, 6}, {0.5f, 0.5f});
    EXPECT_EQ(half.Total, 0.0f);
    // The draw lands in [0, 1] then; the untruncated running sums still pick.
    EXPECT_EQ(half.GetDataFor(0.5f), 5.0f);
    EXPECT_EQ(half.GetDataFor(0.75f), 6.0f);
    for (int i = 0; i < 50; ++i) {
        float v = half.GetData();
        EXPECT_TRUE(v == 5.0f || v == 6.0f);
    }

    WeightNum mixed;
    mixed.InitData({1, 2}, {2.9f, 1.9f});
    EXPECT_EQ(mixed.Total, 3.0f);

    // Nothing to give is an error, not a read past the list.
    WeightNum empty;
    empty.InitData({}, {});
    EXPECT_THROW(empty.GetData(), std::out_of_range);
    WeightNum shortData;
    shortData.InitData({1}, {1, 5});
    EXPECT_THROW(shortData.GetDataFor(4), std::out_of_range);
}
