#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/util/Ease.h"

using morlen::Ease;

namespace {
using Curve = float (*)(float, float, float, float);
struct Named {
    const char* name;
    Curve f;
    float atHalf;  // value at half the duration for variation 1, offset 0
};

// The halfway values from each curve's formula.
const Named kCurves[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"Swing", Ease::Swing, 0.75f},
    {"QuadIn", Ease::QuadIn, 0.25f},
    {"QuadOut", Ease::QuadOut, 0.75f},
    {"CubicIn", Ease::CubicIn, 0.125f},
    {"CubicOut", Ease::CubicOut, 0.875f},
    {"QuartIn", Ease::QuartIn, 0.0625f},
    {"QuartOut", Ease::QuartOut, 0.9375f},
    {"QuintIn", Ease::QuintIn, 0.03125f},
    {"QuintOut", Ease::QuintOut, 0.96875f},
    {"SineIn", Ease::SineIn, 1.0f - std::cos(3.1415927f / 4.0f)},
    {"SineOut", Ease::SineOut, std::sin(3.1415927f / 4.0f)},
    {"SineInOut", Ease::SineInOut, 0.5f},
    {"ExpoIn", Ease::ExpoIn, 1.0f / 32.0f},
    {"ExpoOut", Ease::ExpoOut, 1.0f - 1.0f / 32.0f},
    {"CircIn", Ease::CircIn, 1.0f - std::sqrt(0.75f)},
    {"CircOut", Ease::CircOut, std::sqrt(0.75f)},
    // The two-part curves meet at the middle.
    {"QuadInOut", Ease::QuadInOut, 0.5f},
    {"QuadOutIn", Ease::QuadOutIn, 0.5f},
    {"CubicInOut", Ease::CubicInOut, 0.5f},
    {"CubicOutIn", Ease::CubicOutIn, 0.5f},
    {"QuartInOut", Ease::QuartInOut, 0.5f},
    {"QuartOutIn", Ease::QuartOutIn, 0.5f},
    {"QuintInOut", Ease::QuintInOut, 0.5f},
    {"QuintOutIn", Ease::QuintOutIn, 0.5f},
    {"SineOutIn", Ease::SineOutIn, 0.5f},
    {"ExpoInOut", Ease::ExpoInOut, 0.5f},
    {"ExpoOutIn", Ease::ExpoOutIn, 0.5f + 0.5f / 1024.0f},  // its second half starts a hair above
    {"CircInOut", Ease::CircInOut, 0.5f},
    {"CircOutIn", Ease::CircOutIn, 0.5f},
};

bool IsExpo(const std::string& name) {
    return name.rfind("Expo", 0) == 0;
}
}  // namespace

TEST(EaseTest, StartMiddleAndEndOfEveryCurve) {
    const float V = 8.0f, O = 2.0f, D = 4.0f;
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(V, D * 0.5f, D, O), O + V * c.atHalf, 1e-5f);
        if (IsExpo(c.name)) continue;
        EXPECT_NEAR(c.f(V, 0.0f, D, O), O, 1e-5f);
        EXPECT_NEAR(c.f(V, D, D, O), O + V, 1e-5f);
    }
}

TEST(EaseTest, ExponentialCurvesHaveNoEndPointCase) {
    const float V = 1024.0f, O = 10.0f;
    EXPECT_FLOAT_EQ(Ease::ExpoIn(V, 0, 1, O), O + 1.0f);  // O + V/1024
    EXPECT_FLOAT_EQ(Ease::ExpoIn(V, 1, 1, O), O + V);
    EXPECT_FLOAT_EQ(Ease::ExpoOut(V, 0, 1, O), O);
    EXPECT_FLOAT_EQ(Ease::ExpoOut(V, 1, 1, O), O + V - 1.0f);  // O + V(1 - 1/1024)
    EXPECT_FLOAT_EQ(Ease::ExpoInOut(V, 0, 1, O), O + 0.5f);
    EXPECT_FLOAT_EQ(Ease::ExpoInOut(V, 1, 1, O), O + V - 0.5f);
    EXPECT_FLOAT_EQ(Ease::ExpoOutIn(V, 0, 1, O), O);
    EXPECT_FLOAT_EQ(Ease::ExpoOutIn(V, 1, 1, O), O + V);
}

TEST(EaseTest, ProgressIsClampedOutsideTheMotion) {
    const float V = 8.0f, O = 2.0f, D = 4.0f;
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.f(V, -3.0f, D, O), c.f(V, 0.0f, D, O));
        EXPECT_FLOAT_EQ(c.f(V, 9.0f, D, O), c.f(V, D, D, O));
    }
    EXPECT_EQ(Ease::CalcProgress(-1, 2), 0.0f);
    EXPECT_EQ(Ease::CalcProgress(1, 2), 0.5f);
    EXPECT_EQ(Ease::CalcProgress(5, 2), 1.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(1, 2), 1.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(5, 2), 2.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(-5, 2), 0.0f);
}

TEST(EaseTest, ZeroDurationIsAtTheEnd) {
    EXPECT_EQ(Ease::CalcProgress(0.5f, 0.0f), 1.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(0.5f, 0.0f), 2.0f);
    // At its very first frame too: no NaN reaches the moved object.
    EXPECT_EQ(Ease::CalcProgress(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(Ease::CalcProgressInHalf(0.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Ease::CubicOut(5, 0, 0, 1), 6.0f);
    EXPECT_FLOAT_EQ(Ease::QuadInOut(5, 0, 0, 1), 6.0f);
}

TEST(EaseTest, TwoPartCurvesAroundTheMiddle) {
    // Just either side of the middle both halves give nearly O + V/2, so the motion has no jump.
    for (const auto& c : kCurves) {
        std::string name = c.name;
        if (name.find("InOut") == std::string::npos && name.find("OutIn") == std::string::npos) continue;
        if (name == "SineInOut") continue;
        SCOPED_TRACE(name);
        EXPECT_NEAR(c.f(1.0f, 0.499999f, 1.0f, 0.0f), 0.5f, 0.005f);
        EXPECT_NEAR(c.f(1.0f, 0.500001f, 1.0f, 0.0f), 0.5f, 0.005f);
    }
    // Quarter way: the first half's own shape.
    EXPECT_FLOAT_EQ(Ease::QuadInOut(1, 0.25f, 1, 0), 0.125f);
    EXPECT_FLOAT_EQ(Ease::QuadOutIn(1, 0.25f, 1, 0), 0.375f);
    EXPECT_FLOAT_EQ(Ease::CubicInOut(1, 0.75f, 1, 0), 0.9375f);
    EXPECT_FLOAT_EQ(Ease::CircOutIn(1, 0.75f, 1, 0), 0.5f + 0.5f * (1.0f - std::sqrt(0.75f)));
}
