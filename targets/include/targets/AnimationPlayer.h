// The base of every animated thing that can be shot at, and the special targets among them: the exploding
// fruit, the key pig and the bee swarm of a hive.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class TargetObject;
class ShootResult;
class ShootData;
enum class TargetObjAniState;

class AnimationPlayer : public engine::Component {
  public:
    TargetObject* targetObj = nullptr;

    // The bool operations report "handled"; the float ones return seconds.
    virtual bool StopAnimation() {
        paused = false;
        return false;
    }
    virtual bool PauseAnimation() {
        paused = true;
        return false;
    }
    virtual bool PauseAnimation(float factor) {
        paused = factor == 0;
        return false;
    }
    virtual float idle() { return 0; }
    virtual float reaction() { return 0; }
    virtual float hit(ShootResult* /*result*/, ShootData* /*data*/, int /*life*/) { return 0; }
    // How long the dead target stays before it is hidden.
    virtual float death(ShootResult* /*result*/, ShootData* /*data*/) { return 0; }
    virtual bool MissAction() { return false; }
    virtual bool CongratulateAction() { return false; }
    virtual bool IsAnimPause() const { return paused; }
    // A player whose target takes part in every oil-drum blast of its round, dead or alive.
    virtual bool spreadsExplosion() const { return false; }

    float PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data, int life);

  protected:
    bool paused = false;
};

// A fruit that bursts once when shot: its pieces fly apart and the whole fruit hides.
class ExplodingFruit : public AnimationPlayer {
  public:
    float defaultExplosionForce = 10;
    bool hasExploded = false;
    int bursts = 0;
    // Set on the blueprint: what lets go when the figure holding the fruit falls.
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    engine::Ref<engine::Rigidbody> ExtraBody;
    // Nothing when it has burst already.
    virtual void Explode(engine::Vector3 force);
    // Falls from the figure that held it: its extra colliders on, its body let go under gravity.
    void FallDown();
    float death(ShootResult* result, ShootData* data) override;
};

// A pig that bursts like a fruit and drops the field's key where it was hit.
class ExplodingKeyPig : public ExplodingFruit {
  public:
    float death(ShootResult* result, ShootData* data) override;
};

// The hive: shot, it bursts and lets out a swarm that flies to the first living woman of the round and kills
// her after `stingTime` seconds on arrival.
class TargetHoneyFlyingEffect : public ExplodingFruit {
  public:
    float FlyingSpeed = 20;
    float stingTime = 3.0f;
    bool Flying = false;
    int curRound = 0;
    engine::Vector3 FlyingEndPos;
    engine::Vector3 swarmPos;
    TargetObject* woman = nullptr;
    engine::RoutineHandle stingCall;

    float death(ShootResult* result, ShootData* data) override;
    void Update() override;
    // One frame of the swarm's flight.
    void Fly(float dt);
    void WomanDeadByBeeAttack();
};
