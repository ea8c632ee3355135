// The score bar in thirds and the medals it lights.
#include <gtest/gtest.h>

#include <cmath>

#include "match/ScoreInfo.h"

namespace {

// Checks the bar formula by table, then ScoreInfo as an object that keeps state between calls: new
// scores light medals and set a target, and StepBar moves the bar toward it.
TEST(ScoreBar, FillsInThirds) {
    struct Row {
        int value, copper, silver, gold;
        float expected;
    };
    // 55 with thresholds 50, 50 and 90 has two thirds behind it and 5 of the 40 points of the last
    // one.
    const Row rows[] = {
        {15, 30, 60, 90, 1.0f / 6},
        {30, 30, 60, 90, 1.0f / 3},
        {75, 30, 60, 90, 5.0f / 6},
        {120, 30, 60, 90, 4.0f / 3},
        {0, 30, 60, 90, 0.0f},
        // Equal thresholds: the empty third is passed whole, never a NaN.
        {0, 0, 0, 0, 1.0f},
        {50, 50, 50, 50, 1.0f},
        {55, 50, 50, 90, 2.0f / 3 + 5.0f / 40 / 3},
        {40, 30, 60, 60, 1.0f / 3 + 10.0f / 30 / 3},
        {60, 30, 60, 60, 1.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        float p = ScoreBarProgress(row.value, row.copper, row.silver, row.gold);
        EXPECT_FALSE(std::isnan(p));
        EXPECT_NEAR(p, row.expected, 1e-5);
    }
}

TEST(ScoreInfo, LightsEachMedalWhenReached) {
    ScoreInfo info;
    info.Init(120, 30, 60, 90);
    EXPECT_EQ(info.curScore, "0");
    // Shows the last argument of Init, the gold threshold.
    EXPECT_EQ(info.highScore, "90");
    info.showCurrentScore(29);
    EXPECT_FALSE(info.copperLit);
    info.showCurrentScore(65);
    EXPECT_TRUE(info.copperLit);
    EXPECT_TRUE(info.silverLit);
    EXPECT_FALSE(info.goldLit);
    EXPECT_EQ(info.curScore, "65");
}

TEST(ScoreInfo, TheBarRisesInStepsTowardEachNewScoreAndNeverFalls) {
    ScoreInfo info;
    info.Init(90, 30, 60, 90);
    auto rise = [&info] {
        int steps = 0;
        while (info.StepBar()) ++steps;
        return steps;
    };
    info.showCurrentScore(15);  // a sixth of the bar
    // The sixth step reaches or passes 1/6, with an overshoot of less than one BarStep.
    EXPECT_EQ(rise(), 6);
    EXPECT_GE(info.bar, 1.0f / 6);
    EXPECT_LT(info.bar, 1.0f / 6 + ScoreInfo::BarStep);
    info.showCurrentScore(75);  // five sixths: on from where the bar stands
    // Counted from that overshoot, not from 0.
    EXPECT_EQ(rise(), 22);
    EXPECT_GE(info.bar, 5.0f / 6);
    const float high = info.bar;
    // A new Init keeps the bar where it stands.
    info.Init(90, 30, 60, 90);
    info.showCurrentScore(0);
    EXPECT_FALSE(info.StepBar());
    EXPECT_FLOAT_EQ(info.bar, high) << "the bar only rises";
}

}  // namespace
