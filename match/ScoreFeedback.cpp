/*
 * Turns shot results, scores and remaining time into what the player hears and sees. One path
 * picks a voice clip for a round and hands it to the playScoreSound hook; another maps a score to
 * a bar target that StepBar approaches bit by bit. The countdown part formats the clock, picks the
 * bar colour and raises a single warning near the end.
 */
#include "match/ScoreFeedback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/CommonDefines.h"
#include "frame/boot/Global.h"
#include "game/GameRandom.h"
#include "match/MatchHooks.h"

using Zt::Sound::SoundEnum;

SoundEnum ShootResultSound::ScoreSound(const Statistic* recorder, int hits, int total, int coin) {
    if (hits >= 4) return SoundEnum::VO_X10POINT_01;
    if (hits == 3) return SoundEnum::VO_X10POINT_02;
    if (hits == 2) return SoundEnum::VO_X10POINT_00;
    // With fewer than two hits the points choose the clip: the total for a multi-target round,
    // otherwise the first result's score. No recorder, round or result leaves -1, which ends as
    // None.
    auto shot = recorder ? recorder->getCurRound() : nullptr;
    bool multi = recorder && recorder->multiTarget;
    int single = shot && !multi && !shot->listResults.empty() && shot->listResults[0]
                     ? shot->listResults[0]->hitScore
                     : -1;
    const int s = multi ? total : single;
    using Zt::Data::CommonDefines;
    // The regional edition calls the points in its own voice.
    if (Global::isCnVersion())
        return s >= 0 && s < static_cast<int>(CommonDefines::SOUND_POINTSCORE_SE_CN.size())
                   ? CommonDefines::SOUND_POINTSCORE_SE_CN[static_cast<std::size_t>(s)]
                   : SoundEnum::None;
    if (s < 0 || s >= static_cast<int>(CommonDefines::SOUND_SCORE_SE.size())) return SoundEnum::None;
    return (coin == 1 ? CommonDefines::SOUND_SCORE_SE
                      : CommonDefines::SOUND_POINTSCORE_SE)[static_cast<std::size_t>(s)];
}

void ShootResultSound::PlayScoreSounds(const Statistic* recorder, int hits, int total) {
    // Only rounds with at most one hit use the coin, so others skip the random draw.
    int coin = hits <= 1 ? GameRandom::Get().Range(0, 2) : 0;
    SoundEnum s = ScoreSound(recorder, hits, total, coin);
    if (s == SoundEnum::None) return;
    if (const auto& play = MatchHooks::Get().playScoreSound) play(s);
}

// Each threshold is worth a third of the bar. With 10, 20 and 40, a score of 15 is halfway from
// copper to silver: 1/3 + 0.5/3 = 0.5.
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

bool ScoreInfo::StepBar() {
    // The last step may pass barTarget by less than one BarStep; the next call then returns false.
    if (bar >= barTarget) return false;
    bar += BarStep;
    return true;
}

void GameCountDown::OnCountDown(float t, float progress) {
    int minute = static_cast<int>(t / 60);
    int second = static_cast<int>(std::fmod(t, 60.0f));
    // Clearing isWarning makes the warning fire on the first tick at or below five seconds and not
    // on later ones.
    if (t > 0 && t <= 5 && isWarning) {
        isWarning = false;
        if (onWarning) onWarning();
    }
    // Fractions are cut off, so 125.7 seconds reads 02:05.
    text = fmt::format("{:02}:{:02}", minute, second);
    bar = progress;
    fill = progress >= 0.66f ? Fill::Blue : progress >= 0.33f ? Fill::Yellow : Fill::Red;
}
