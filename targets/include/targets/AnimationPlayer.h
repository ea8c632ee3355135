// The base of every animated thing that can be shot at.
#pragma once

#include "engine/Component.h"

class TargetObject;
class ShootResult;
class ShootData;
enum class TargetObjAniState;

class AnimationPlayer : public engine::Component {
  public:
    TargetObject* targetObj = nullptr;

    // The bool operations report "handled"; the float ones return seconds. A player that handles nothing
    // leaves the target to its own animations.
    virtual bool StopAnimation() { return false; }
    virtual bool PauseAnimation() { return false; }
    virtual bool PauseAnimation(float /*factor*/) { return false; }
    virtual float idle() { return 0; }
    virtual float reaction() { return 0; }
    virtual float hit(ShootResult* /*result*/, ShootData* /*data*/, int /*life*/) { return 0; }
    // How long the dead target stays before it is hidden.
    virtual float death(ShootResult* /*result*/, ShootData* /*data*/) { return 0; }
    virtual bool MissAction() { return false; }
    virtual bool CongratulateAction() { return false; }
    virtual bool IsAnimPause() const { return false; }
    // A player whose target takes part in every oil-drum blast of its round, dead or alive.
    virtual bool spreadsExplosion() const { return false; }

    float PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data, int life);
};
