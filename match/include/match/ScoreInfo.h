// The score bar in thirds with its medals.
#pragma once

#include <string>

// The score bar: a third for each medal. A third whose thresholds are equal is passed whole.
float ScoreBarProgress(int value, int copper, int silver, int gold);

class ScoreInfo {
  public:
    void Init(int top, int copper, int silver, int gold);
    // The new score: the text, the bar's target and the medals lit the first time they are reached.
    void showCurrentScore(int score);
    std::string curScore = "0", highScore, bottomTopScore;
    float barTarget = 0;
    // The bar as shown: it only rises, a step at a time, toward its target, and may pass it by less than a
    // step.
    float bar = 0;
    static constexpr float BarStep = 0.03f;
    // One step of the bar's rise; false once it has reached its target.
    bool StepBar();
    bool copperLit = false, silverLit = false, goldLit = false;
    int mCopperScore = 0, mSilverScore = 0, mGoldScore = 0, mTopScore = 0;
};
