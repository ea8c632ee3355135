#include "match/ScoreFeedback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/GameRandom.h"
#include "match/MatchHooks.h"

using Zt::Sound::SoundEnum;

namespace {
// The spoken numbers 1..16 and "n points" 1..16, by score.
constexpr SoundEnum kScore[17] = {SoundEnum::None,  SoundEnum::VO_1,  SoundEnum::VO_2,  SoundEnum::VO_3,
                                  SoundEnum::VO_4,  SoundEnum::VO_5,  SoundEnum::VO_6,  SoundEnum::VO_7,
                                  SoundEnum::VO_8,  SoundEnum::VO_9,  SoundEnum::VO_10, SoundEnum::VO_11,
                                  SoundEnum::VO_12, SoundEnum::VO_13, SoundEnum::VO_14, SoundEnum::VO_15,
                                  SoundEnum::VO_16};
constexpr SoundEnum kPointScore[17] = {SoundEnum::None,       SoundEnum::VO_1POINT,  SoundEnum::VO_2POINT,
                                       SoundEnum::VO_3POINT,  SoundEnum::VO_4POINT,  SoundEnum::VO_5POINT,
                                       SoundEnum::VO_6POINT,  SoundEnum::VO_7POINT,  SoundEnum::VO_8POINT,
                                       SoundEnum::VO_9POINT,  SoundEnum::VO_10POINT, SoundEnum::VO_11POINT,
                                       SoundEnum::VO_12POINT, SoundEnum::VO_13POINT, SoundEnum::VO_14POINT,
                                       SoundEnum::VO_15POINT, SoundEnum::VO_16POINT};
}  // namespace

SoundEnum ShootResultSound::ScoreSound(const Statistic* recorder, int hits, int total, int coin) {
    if (hits >= 4) return SoundEnum::VO_X10POINT_01;
    if (hits == 3) return SoundEnum::VO_X10POINT_02;
    if (hits == 2) return SoundEnum::VO_X10POINT_00;
    auto shot = recorder ? recorder->getCurRound() : nullptr;
    bool multi = recorder && recorder->multiTarget;
    int single = shot && !multi && !shot->listResults.empty() && shot->listResults[0]
                     ? shot->listResults[0]->hitScore
                     : -1;
    int s = multi ? total : single;
    if (s < 0 || s >= 17) return SoundEnum::None;
    return coin == 1 ? kScore[s] : kPointScore[s];
}

void ShootResultSound::PlayScoreSounds(const Statistic* recorder, int hits, int total) {
    int coin = hits <= 1 ? GameRandom::Get().Range(0, 2) : 0;
    SoundEnum s = ScoreSound(recorder, hits, total, coin);
    if (s == SoundEnum::None) return;
    if (const auto& play = MatchHooks::Get().playScoreSound) play(s);
}

float ScoreBarProgress(int v, int copper, int silver, int gold) {
    auto third = [](int from, int to, int x) {
        return to > from ? static_cast<float>(x - from) / static_cast<float>(to - from) : 1.0f;
    };
    if (v < copper) return third(0, copper, std::max(v, 0)) / 3.0f;
    if (v < silver) return 1.0f / 3 + third(copper, silver, v) / 3.0f;
    // Equal silver and gold thresholds: reaching them fills the bar.
    return 2.0f / 3 + (gold > silver ? third(silver, gold, v) : 1.0f) / 3.0f;
}

void ScoreInfo::Init(int top, int copper, int silver, int gold) {
    curScore = std::to_string(0);
    highScore = std::to_string(gold);
    bottomTopScore = std::to_string(top);
    mTopScore = top, mCopperScore = copper, mSilverScore = silver, mGoldScore = gold;
}

void ScoreInfo::showCurrentScore(int score) {
    curScore = std::to_string(score);
    barTarget = ScoreBarProgress(score, mCopperScore, mSilverScore, mGoldScore);
    if (score >= mCopperScore) copperLit = true;
    if (score >= mSilverScore) silverLit = true;
    if (score >= mGoldScore) goldLit = true;
}

void GameCountDown::OnCountDown(float t, float progress) {
    int minute = static_cast<int>(t / 60);
    int second = static_cast<int>(std::fmod(t, 60.0f));
    if (t > 0 && t <= 5 && isWarning) {
        isWarning = false;
        if (onWarning) onWarning();
    }
    text = fmt::format("{:02}:{:02}", minute, second);
    bar = progress;
    fill = progress >= 0.66f ? Fill::Blue : progress >= 0.33f ? Fill::Yellow : Fill::Red;
}
