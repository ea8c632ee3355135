#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/util/geometry/Bezier.h"
#include "frame/util/geometry/HalfTypeHelper.h"
#include "frame/util/geometry/Inverse_Polygon2D.h"
#include "frame/util/geometry/Math3d.h"
#include "frame/util/geometry/Point.h"
#include "frame/util/geometry/Polygon2D.h"

using engine::Vector2;
using engine::Vector3;

TEST(BezierTest, PointsAlongTheCurveAndClampedOutside) {
    Zt::Util::Bezier b({0, 0, 0}, {4, 8, 0}, {8, 0, 4});
    EXPECT_EQ(b.GetPointAtTime(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(b.GetPointAtTime(0.5f),
              Vector3(0, 0, 0) * 0.25f + Vector3(4, 8, 0) * 0.5f + Vector3(8, 0, 4) * 0.25f);
    EXPECT_EQ(b.GetPointAtTime(1.0f), Vector3(8, 0, 4));
    EXPECT_EQ(b.GetPointAtTime(1.5f), Vector3(8, 0, 4));
    EXPECT_EQ(b.GetPointAtTime(-2.0f), Vector3(0, 0, 0));
}

TEST(PolygonTest, EvenOddRuleOnASquareAndAConcaveShape) {
    Zt::Util::Polygon2D square({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {
        {{5, 5}, true},      {{-1, 5}, false}, {{11, 5}, false},
        {{5, 11}, false},    {{5, 0}, false},  // on the bottom edge
        {{5, 10}, true},                       // on the top edge: the half-open rule keeps it
        {{0.001f, 5}, true}, {{10, 5}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(square.PointInPolygon(c.p), c.inside) << c.p;

    // A "U": the notch between the arms is outside.
    Zt::Util::Polygon2D u({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}});
    EXPECT_TRUE(u.PointInPolygon({1, 5}));
    EXPECT_TRUE(u.PointInPolygon({7, 5}));
    EXPECT_FALSE(u.PointInPolygon({4.5f, 5}));
    EXPECT_TRUE(u.PointInPolygon({4.5f, 1}));

    EXPECT_FALSE(Zt::Util::Polygon2D().PointInPolygon({0, 0}));
}

TEST(PolygonTest, MirroredPolygonHoldsTheMirroredPoints) {
    std::vector<Vector2> right = {{1, 0}, {6, 0}, {6, 4}, {3, 7}, {1, 4}};
    Zt::Util::Polygon2D original(right);
    auto mirrored = Zt::Util::Inverse_Polygon2D::create(right);
    ASSERT_EQ(mirrored.Vects().size(), right.size());
    for (std::size_t i = 0; i < right.size(); ++i)
        EXPECT_EQ(mirrored.Vects()[i], Vector2(-right[i].x, right[i].y));
    for (Vector2 p : {Vector2{2, 1}, Vector2{5, 3}, Vector2{3, 6}, Vector2{0.5f, 1}, Vector2{6, 6}}) {
        EXPECT_EQ(mirrored.PointInPolygon({-p.x, p.y}), original.PointInPolygon(p)) << p;
    }
    EXPECT_TRUE(mirrored.PointInPolygon({-2, 1}));
    EXPECT_FALSE(mirrored.PointInPolygon({2, 1}));
}

TEST(LinePlaneTest, HitsObliqueAndBehindAndMissesParallel) {
    Vector3 hit;
    // Straight down onto the ground plane.
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {1, 5, 2}, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_EQ(hit, Vector3(1, 0, 2));
    // Oblique onto a wall at z = 10.
    Vector3 dir = Vector3(0, 1, 1).normalized();
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {0, 0, 0}, dir, {0, 0, -1}, {3, 3, 10}));
    EXPECT_EQ(hit, Vector3(0, 10, 10));
    // The plane behind the line's direction: the point lies backwards along the line.
    ASSERT_TRUE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_EQ(hit, Vector3(0, 0, 0));
    // Parallel: no point, and the out value is the origin.
    hit = {7, 7, 7};
    EXPECT_FALSE(Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}));
    EXPECT_EQ(hit, Vector3(0, 0, 0));
    EXPECT_EQ(Math3d::SetVectorLength({3, 0, 4}, 10), Vector3(6, 0, 8));

    // Hits found this way are kept as points numbered later; a new one starts at 0.
    Point p(hit);
    EXPECT_EQ(p.index, 0);
    EXPECT_EQ(p.position, hit);
}

namespace {
using PackedVector::HalfTypeHelper;
std::uint16_t ToHalf(float f) {
    return HalfTypeHelper::Convert(f);
}
float ToFloat(std::uint16_t h) {
    return HalfTypeHelper::Convert(h);
}
}  // namespace

TEST(HalfTest, EveryHalfSurvivesARoundTrip) {
    for (std::uint32_t h = 0; h <= 0xFFFF; ++h) {
        auto bits = static_cast<std::uint16_t>(h);
        float f = ToFloat(bits);
        bool nan = (bits & 0x7C00) == 0x7C00 && (bits & 0x3FF) != 0;
        if (nan) {
            EXPECT_TRUE(std::isnan(f)) << std::hex << h;
            EXPECT_EQ(ToHalf(f), bits) << std::hex << h;  // the payload's top bits come back
        } else {
            EXPECT_EQ(ToHalf(f), bits) << std::hex << h;
        }
    }
}

TEST(HalfTest, KnownValuesAndRounding) {
    const float smallestSub = std::ldexp(1.0f, -24);
    struct Case {
        float in;
        std::uint16_t half;
    } cases[] = {
        {0.0f, 0x0000},
        {-0.0f, 0x8000},
        {1.0f, 0x3C00},
        {-2.0f, 0xC000},
        {0.5f, 0x3800},
        {65504.0f, 0x7BFF},  // largest half
        {65519.0f, 0x7BFF},  // below the midpoint to the next step
        {65520.0f, 0x7C00},  // midpoint ties to even: overflows to infinity
        {1e6f, 0x7C00},
        {-1e6f, 0xFC00},
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {1.0f + std::ldexp(1.0f, -11), 0x3C00},      // tie between 1 and the next half: even (1)
        {1.0f + 3 * std::ldexp(1.0f, -11), 0x3C02},  // tie between 0x3C01 and 0x3C02: even
        {1.0f + std::ldexp(1.0f, -11) + std::ldexp(1.0f, -20), 0x3C01},  // just above the tie
        {std::ldexp(1.0f, -14), 0x0400},                                 // smallest normal
        {std::ldexp(1.0f, -15), 0x0200},                                 // subnormal
        {smallestSub, 0x0001},
        {smallestSub * 0.5f, 0x0000},  // exactly half the smallest: ties to zero
        {smallestSub * 0.75f, 0x0001},
        {smallestSub * 1.5f, 0x0002},  // tie between 1 and 2: even
        {smallestSub * 2.5f, 0x0002},  // tie between 2 and 3: even
        {std::ldexp(1.0f, -26), 0x0000},
        {-std::ldexp(1.0f, -30), 0x8000},
        {std::ldexp(1023.5f, -24), 0x0400},  // rounds up into the normals
        {std::numeric_limits<float>::denorm_min(), 0x0000},
    };
    for (const auto& c : cases) EXPECT_EQ(ToHalf(c.in), c.half) << c.in;

    EXPECT_EQ(ToFloat(0x0001), smallestSub);
    EXPECT_EQ(ToFloat(0x03FF), std::ldexp(1023.0f, -24));
    EXPECT_EQ(ToFloat(0x7BFF), 65504.0f);
    EXPECT_EQ(ToFloat(0xFC00), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::signbit(ToFloat(0x8000)));
}

TEST(HalfTest, NaNStaysNaN) {
    // A NaN whose payload sits only in the low bits must not turn into infinity.
    float lowPayload = std::bit_cast<float>(0x7F800001u);
    std::uint16_t h = ToHalf(lowPayload);
    EXPECT_EQ(h & 0x7C00, 0x7C00);
    EXPECT_NE(h & 0x3FF, 0);
    EXPECT_EQ(ToHalf(std::bit_cast<float>(0x7FC00000u)), 0x7E00);
    EXPECT_EQ(ToHalf(std::bit_cast<float>(0xFFC00000u)), 0xFE00);
    EXPECT_TRUE(std::isnan(ToFloat(ToHalf(std::numeric_limits<float>::quiet_NaN()))));
}
