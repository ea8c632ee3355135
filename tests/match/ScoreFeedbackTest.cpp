// What the player sees and hears after a shot: the spoken score, the bar in thirds and the level timer.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameHooks.h"
#include "match/ScoreFeedback.h"

using Zt::Sound::SoundEnum;

namespace {

// Checks the feedback to a shot through plain objects, without a scene. ShotOf wraps a list of
// scores as a single round, one result per score, and an empty list stands for a miss; the sound
// tests pass that Statistic to the score voice. The other tests drive the bar formula, the medals,
// the stepwise rise of the bar, the countdown and the run of tens, mostly by feeding one object a
// sequence of values, so the order of calls within them matters.
Statistic ShotOf(std::vector<int> scores) {
    Statistic s;
    auto shot = std::make_shared<ShootData>();
    for (int v : scores) {
        auto r = std::make_shared<ShootResult>();
        r->hitScore = v;
        shot->listResults.push_back(r);
    }
    s.addRound(shot);
    return s;
}

TEST(ShootResultSound, SpeaksTheScoreOfAShot) {
    struct Row {
        std::vector<int> results;
        int hits, total, coin;
        SoundEnum expected;
    };
    const Row rows[] = {
        {{10}, 0, 10, 1, SoundEnum::VO_10},
        {{10}, 0, 10, 0, SoundEnum::VO_10POINT},
        {{16}, 0, 16, 1, SoundEnum::VO_16},
        {{17}, 0, 17, 1, SoundEnum::None},
        {{-1}, 0, 0, 1, SoundEnum::None},
        {{}, 0, 0, 1, SoundEnum::None},
        {{5, 7}, 1, 12, 0, SoundEnum::VO_12POINT},  // several results, one scored: the total
        {{5, 7}, 2, 12, 0, SoundEnum::VO_X10POINT_00},
        {{5, 7, 1}, 3, 13, 0, SoundEnum::VO_X10POINT_02},
        {{5, 7, 1, 2, 3}, 5, 18, 0, SoundEnum::VO_X10POINT_01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.total);
        auto s = ShotOf(row.results);
        // addRound derives this flag from the number of results, so {5, 7} sets it and {10} does
        // not.
        EXPECT_EQ(s.multiTarget, row.results.size() > 1);
        EXPECT_EQ(ShootResultSound::ScoreSound(&s, row.hits, row.total, row.coin), row.expected);
    }
    EXPECT_EQ(ShootResultSound::ScoreSound(nullptr, 0, 3, 1), SoundEnum::None);
}

TEST(ShootResultSound, TheSameSeedSpeaksTheSameVoices) {
    auto s = ShotOf({9});
    std::vector<SoundEnum> first, second;
    for (auto* out : {&first, &second}) {
        // Reseeding before each pass makes the random choices repeat; without it the second pass
        // would carry on from where the first one stopped.
        GameRandom::Get().Seed(42);
        MatchHooks::Get().playScoreSound = [out](SoundEnum e) { out->push_back(e); };
        for (int i = 0; i < 20; ++i) ShootResultSound::PlayScoreSounds(&s, 0, 9);
    }
    EXPECT_EQ(first, second);
    // Both voices must turn up in the 20 plays, so the equality above cannot be met by two empty
    // lists or by one fixed voice.
    EXPECT_NE(std::count(first.begin(), first.end(), SoundEnum::VO_9), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), SoundEnum::VO_9POINT), 0);
}

TEST(ScoreBar, FillsInThirds) {
    struct Row {
        int value, copper, silver, gold;
        float expected;
    };
    // Each threshold closes a third, and the score moves linearly within it: 75 lies halfway from
    // 60 to 90, so 2/3 + 1/6 = 5/6. Beyond gold the last slope goes on, so 120 gives 2/3 + 60/30/3
    // = 4/3 and the result is not capped at 1.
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
    // The high score shown is the gold threshold, not the 120 passed first.
    EXPECT_EQ(info.highScore, "90");
    info.showCurrentScore(29);
    EXPECT_FALSE(info.copperLit);
    // One jump from 29 to 65 passes two thresholds, and both medals light.
    info.showCurrentScore(65);
    EXPECT_TRUE(info.copperLit);
    EXPECT_TRUE(info.silverLit);
    EXPECT_FALSE(info.goldLit);
    EXPECT_EQ(info.curScore, "65");
}

TEST(ScoreInfo, TheBarRisesInStepsTowardEachNewScoreAndNeverFalls) {
    ScoreInfo info;
    info.Init(90, 30, 60, 90);
    // Counts the calls of StepBar that return true; the loop ends once the bar has reached its
    // target.
    auto rise = [&info] {
        int steps = 0;
        while (info.StepBar()) ++steps;
        return steps;
    };
    info.showCurrentScore(15);  // a sixth of the bar
    EXPECT_EQ(rise(), 6);
    EXPECT_GE(info.bar, 1.0f / 6);
    EXPECT_LT(info.bar, 1.0f / 6 + ScoreInfo::BarStep);
    info.showCurrentScore(75);  // five sixths: on from where the bar stands
    // 6 + 22 makes 28 steps from empty to five sixths; a bar that started over would need all 28
    // here.
    EXPECT_EQ(rise(), 22);
    EXPECT_GE(info.bar, 5.0f / 6);
    const float high = info.bar;
    // Init does not empty the bar, and a target of 0 lies below it, so the first step already
    // reports that nothing moved.
    info.Init(90, 30, 60, 90);
    info.showCurrentScore(0);
    EXPECT_FALSE(info.StepBar());
    EXPECT_FLOAT_EQ(info.bar, high) << "the bar only rises";
}

TEST(GameCountDown, ShowsTimeFillAndWarnsOnce) {
    struct Row {
        float t, progress;
        const char* text;
        GameCountDown::Fill fill;
    };
    // Seconds are cut, not rounded: 18.6 shows as "00:18". The fill is blue at 0.66 and 0.9,
    // yellow at 0.5 and red at 0.32 and 0.
    const Row rows[] = {{65, 0.9f, "01:05", GameCountDown::Fill::Blue},
                        {18.6f, 0.5f, "00:18", GameCountDown::Fill::Yellow},
                        {0, 0.0f, "00:00", GameCountDown::Fill::Red},
                        {600, 0.66f, "10:00", GameCountDown::Fill::Blue},
                        {3, 0.32f, "00:03", GameCountDown::Fill::Red}};
    for (const auto& row : rows) {
        GameCountDown c;
        c.OnCountDown(row.t, row.progress);
        EXPECT_EQ(c.text, row.text);
        EXPECT_EQ(c.fill, row.fill) << row.text;
        EXPECT_FLOAT_EQ(c.bar, row.progress);
    }
    GameCountDown c;
    int warnings = 0;
    c.onWarning = [&] { ++warnings; };
    // This call must not use up the single warning either, since the one at 5.0 still has to come.
    c.OnCountDown(0, 0);  // no time left: no warning
    c.OnCountDown(5.1f, 0.2f);
    EXPECT_EQ(warnings, 0);
    c.OnCountDown(5.0f, 0.2f);
    c.OnCountDown(4.0f, 0.1f);
    EXPECT_EQ(warnings, 1);
}

}  // namespace

namespace {

// The run grows with single results of 10 or more, so 12 counts and 9 resets it, and it carries no
// round number: a new round does not start it again.
TEST(Statistic, CountsTheRunOfTensUntilAShotHitsSeveral) {
    Statistic s;
    // Adds to the same Statistic each time and returns the run so far, so the expectations below
    // hold only in this order.
    auto shot = [&](std::vector<int> scores, int round = 0) {
        auto d = std::make_shared<ShootData>();
        d->round = round;
        for (int v : scores) {
            auto r = std::make_shared<ShootResult>();
            r->hitScore = v;
            d->listResults.push_back(r);
        }
        s.addRound(d);
        return s.x10Combo;
    };
    EXPECT_EQ(shot({10}), 1);
    EXPECT_EQ(shot({12}), 2);
    EXPECT_EQ(shot({9}), 0);
    EXPECT_EQ(shot({10}, 1), 1);
    EXPECT_EQ(shot({}, 1), 0);  // a miss breaks the run
    EXPECT_FALSE(s.multiTarget);
    // Two tens in one shot do not extend the run; they set multiTarget, which is still in force
    // for the single ten after them.
    EXPECT_EQ(shot({10, 10}, 1), 0);
    EXPECT_TRUE(s.multiTarget);
    EXPECT_EQ(shot({10}, 2), 0);  // after a shot on several targets the run stays
    s.addRound(nullptr);
    // Seven shots plus the null one, which is stored too. Round 1 holds three: the ten, the miss
    // and the double ten, so the lookup has to get past the null entry.
    EXPECT_EQ(s.rounds().size(), 8u);
    EXPECT_EQ(s.GetShootDataList(1).size(), 3u);
}

}  // namespace
