// The level timer with its warning.
#pragma once

#include <functional>
#include <string>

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
