// The match view the mediator and the shooter talk to, a component on the match root. The base does nothing:
// each mode's view overrides what it shows; the battle view keeps the base's pause and obstacle cue.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Transform.h"

class TargetObject;
class ShootMediator;
class PlayerInfo;
class TargetPause;

class BaseShootView : public engine::Component {
  public:
    // The mediator hands over itself and the shot camera's track-finished action once, when it is built.
    void RegPlugin(ShootMediator* mediator, std::function<void()> trackFinished) {
        mMediator = mediator;
        trackCameraEvent = std::move(trackFinished);
    }

    virtual void StartLoad(std::function<void()> finished) { (void)finished; }
    virtual void RoundStart() {}
    virtual void NewRoundStart() {}
    virtual void OnFillBulletsEnd() {}
    virtual int GetMaxRound(int challengeId) {
        (void)challengeId;
        return 0;
    }
    virtual void OnPause(bool paused) { (void)paused; }
    // Shows the cue of a new obstacle, then runs `then`.
    virtual void ShowObstacleCue(const std::string& /*name*/, TargetObject* /*target*/,
                                 std::function<void()> then) {
        if (then) then();
    }

    bool readyForRoundStart = false;
    // The shooter's scene object, handed over by the match set-up.
    engine::Transform* mTransShooter = nullptr;
    ShootMediator* mMediator = nullptr;
    std::function<void()> trackCameraEvent;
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

// The target-range view as the mediator drives it: the ring widget, the score display, the round change and
// the level end. Widget results are the seconds the widget stays on screen.
class ShootView : public BaseShootView {
  public:
    // The field and its targets are in place when the root is made: the match goes on at once.
    void StartLoad(std::function<void()> finished) override {
        if (finished) finished();
    }
    virtual float ShowMiss() { return 0; }
    virtual float ShowRingNum(int score, int targets, bool achievement) {
        (void)score, (void)targets, (void)achievement;
        return 0;
    }
    virtual void showCurrent(const PlayerInfo& player, bool obstacleDied) {
        (void)player, (void)obstacleDied;
    }
    virtual void OnRoundChanged(int round) { (void)round; }
    virtual void OnLevelEnd(int firedInRound) { (void)firedInRound; }
    virtual void HideCancel() {}
    virtual void StopTimer() {}
    // The view's magazine size, what the result's left-over shots are counted from.
    int totalBullet = 0;
    bool isTest = false;
    bool timerEnable = false;
    // The bonuses of the match's rewarded-ad offer: extra seconds on a timed level, extra bullets.
    virtual void OnRewardTime(float seconds) { (void)seconds; }
    virtual void OnRewardBulltes(int bullets) { (void)bullets; }
    // The match's pause control, set by the match.
    TargetPause* pauseCtrl = nullptr;
};
