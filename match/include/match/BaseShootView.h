// The match view the shooter reports to: the obstacle cue before a round, and, for the target range, the fire
// animation length and the shoot-speed change of the arm.
#pragma once

#include <functional>
#include <string>

class TargetObject;

class BaseShootView {
  public:
    virtual ~BaseShootView() = default;
    // Shows the cue of a new obstacle, then runs `then`.
    virtual void ShowObstacleCue(const std::string& /*name*/, TargetObject* /*target*/,
                                 std::function<void()> then) {
        if (then) then();
    }
};

class PracticeShootView : public BaseShootView {
  public:
    float shootSpeedRate = 0;
    bool fireAnimLengthInited = false;
    virtual void InitFireAnimLength() { fireAnimLengthInited = true; }
    virtual void OnModifyShootSpeed(float rate) { shootSpeedRate = rate; }
    // After each shot: the bullets left in the clip.
    int shownBullets = -1;
    virtual void ShowCurrentBullets(int bulletsInClip) { shownBullets = bulletsInClip; }
};
