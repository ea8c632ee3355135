// The battle match's pause toggle: input stops and the game freezes once the panel has faded in; closing
// unfreezes at once and gives the input back after the fade-out.
#pragma once

#include <functional>

#include "engine/Tween.h"

class BattlePause {
  public:
    // The panel's fades; each returns its clip length in seconds.
    std::function<float()> fadeIn, fadeOut;
    // Input and shooting on or off.
    std::function<void(bool)> setInput;
    std::function<void(bool)> setStopShoot;
    // The game has just stood still.
    std::function<void()> frozen;

    BattlePause() = default;
    BattlePause(const BattlePause&) = delete;
    BattlePause& operator=(const BattlePause&) = delete;
    // A view that goes leaves no freeze or release behind.
    ~BattlePause();

    void OnClickPause();
    bool isPause = false;

  private:
    engine::Tween freeze_, release_;
};
