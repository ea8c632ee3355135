// Feedback during a target-range match: the spoken score of a shot, the score bar in thirds with its medals,
// and the level timer with its warning.
#pragma once

#include <functional>
#include <string>

#include "frame/sound/SoundEnum.h"
#include "match/Statistic.h"

class ShootResultSound {
  public:
    // What is spoken for a shot: a number, "n points", or the call for several targets; None for nothing.
    static Zt::Sound::SoundEnum ScoreSound(const Statistic* recorder, int hits, int total, int coin);
    // Picks with one draw and plays the sound as an effect (through the match's hook).
    static void PlayScoreSounds(const Statistic* recorder, int hits, int total);
};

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

class GameCountDown {
  public:
    enum class Fill { Blue, Yellow, Red };
    // Remaining seconds and progress 0..1.
    void OnCountDown(float t, float progress);
    std::string text;
    float bar = 1;
    Fill fill = Fill::Blue;
    bool isWarning = true;  // the warning is still to come
    // Runs when the warning starts (the animation and the four warning beeps).
    std::function<void()> onWarning;
};
