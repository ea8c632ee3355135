// The match view the mediator and the shooter talk to, a component on the match root. The base does nothing:
// each mode's view overrides what it shows; the battle view (battle/PracticeShootView.h) keeps the base's
// pause and obstacle cue.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Transform.h"

class TargetObject;
class ShootMediator;
class ShootData;
class ShootResult;
class Shoot;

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

    // The screen's fade: to black with `doJob` at its end, or back from black. The base has none and runs
    // `doJob` at once.
    virtual void TransitionFx(bool isBlack, std::function<void()> doJob) {
        (void)isBlack;
        if (doJob) doJob();
    }

    // What the shooter tells the view of its weapon cycle: the fire clip's length, a faster fire rate and
    // the clip after a shot. Only the battle view shows them.
    virtual void InitFireAnimLength() {}
    virtual void OnModifyShootSpeed(float rate) { (void)rate; }
    virtual void ShowCurrentBullets(int bulletsInClip) { (void)bulletsInClip; }

    // A shot's hits are delivered by its flight alone; the view only reacts. Before and after each recorded
    // hit reaches its target (`sequence` is the hit's place in the shot), and once the shot has landed.
    virtual void OnShotHitting(const ShootData& shot, const ShootResult& hit, TargetObject& target,
                               int sequence) {
        (void)shot, (void)hit, (void)target, (void)sequence;
    }
    virtual void OnShotHit(const ShootData& shot, const ShootResult& hit, TargetObject& target,
                           int sequence) {
        (void)shot, (void)hit, (void)target, (void)sequence;
    }
    virtual void OnShotLanded(const std::shared_ptr<ShootData>& shot) { (void)shot; }

    bool readyForRoundStart = false;
    // The shooter's scene object and the match set-up on it, handed over by the match set-up.
    engine::Transform* mTransShooter = nullptr;
    Shoot* mShoot = nullptr;
    ShootMediator* mMediator = nullptr;
    std::function<void()> trackCameraEvent;
};
