/*
 * Keeps the score texts, medal lights and progress bar of a match in step; Init must set the
 * thresholds before showCurrentScore uses them, and StepBar then moves the bar towards its target.
 */
#include "match/ScoreInfo.h"

#include <algorithm>

float ScoreBarProgress(int v, int copper, int silver, int gold) {
    auto third = [](int from, int to, int x) {
        // An empty range counts as full, which also avoids dividing by zero.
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
    // Lights are only ever switched on here, so a later, lower score leaves them lit.
    if (score >= mCopperScore) copperLit = true;
    if (score >= mSilverScore) silverLit = true;
    if (score >= mGoldScore) goldLit = true;
}

bool ScoreInfo::StepBar() {
    if (bar >= barTarget) return false;
    bar += BarStep;
    return true;
}
