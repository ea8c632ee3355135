// What the player hears after a shot: the spoken score.
#include <gtest/gtest.h>

#include "game/GameHooks.h"
#include "match/ShootResultSound.h"

using Zt::Sound::SoundEnum;

namespace {

// Checks which voice speaks a shot's score. ShotOf turns a list of scores into a Statistic with
// one round; the first test asks for the sound directly, the second plays it through the match
// hook and records what arrives.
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
    // The hit count matters with several results: {5, 7} speaks its total of 12 at one hit, but an
    // X10POINT line at two.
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
        EXPECT_EQ(s.multiTarget, row.results.size() > 1);
        EXPECT_EQ(ShootResultSound::ScoreSound(&s, row.hits, row.total, row.coin), row.expected);
    }
    EXPECT_EQ(ShootResultSound::ScoreSound(nullptr, 0, 3, 1), SoundEnum::None);
}

TEST(ShootResultSound, TheSameSeedSpeaksTheSameVoices) {
    auto s = ShotOf({9});
    std::vector<SoundEnum> first, second;
    for (auto* out : {&first, &second}) {
        // Both passes start from the same random state, so they must choose alike.
        GameRandom::Get().Seed(42);
        MatchHooks::Get().playScoreSound = [out](SoundEnum e) { out->push_back(e); };
        for (int i = 0; i < 20; ++i) ShootResultSound::PlayScoreSounds(&s, 0, 9);
    }
    EXPECT_EQ(first, second);
    // Coin is not passed here; plain and POINT voices both have to occur among the 20 plays.
    EXPECT_NE(std::count(first.begin(), first.end(), SoundEnum::VO_9), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), SoundEnum::VO_9POINT), 0);
}

}  // namespace
