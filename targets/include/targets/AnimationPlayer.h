// The base of every animated thing that can be shot at, and the special targets among them: the exploding
// fruit, the key pig and the bee swarm of a hive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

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

// A fruit that bursts once when shot: the whole shape hides, its prepared pieces fly apart with a random
// spread, a splash sound and a splash effect play. A fruit held by a figure can also fall down whole.
class ExplodingFruit : public AnimationPlayer {
  public:
    float defaultExplosionForce = 300;
    // The after-burst call; it does nothing.
    float destroyAfterSeconds = 4;
    engine::Ref<engine::GameObject> splashEffect;
    engine::Ref<engine::AudioSource> AwakeSound;
    engine::Ref<engine::Collider> extra_simple_c;
    // Set on the blueprint: what lets go when the figure holding the fruit falls.
    std::vector<engine::Ref<engine::Collider>> ExtraCollider;
    engine::Ref<engine::Rigidbody> ExtraBody;
    engine::Ref<engine::Transform> goldCollison;

    // Found at creation.
    engine::Ref<engine::Transform> partsOuterRoot, partsInnerRoot, partsCommonRootTransform;
    std::vector<engine::Ref<engine::AudioSource>> splashSounds;
    struct Part {
        engine::Ref<engine::Transform> part;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::vector<Part> parts;
    bool hasExploded = false;
    int bursts = 0;
    // The force each part was given by the last burst, in the order of the parts.
    std::vector<engine::Vector3> thrown;

    void Awake() override;
    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    // Nothing when it has burst already. Without a force the default strength pushes along the spread alone.
    void Explode(std::optional<engine::Vector3> force = std::nullopt);
    // Falls from the figure that held it: its extra colliders on, its body let go under gravity.
    void FallDown();
    // Whole again: the pieces back in place and hidden.
    void Reset();
    void Deactivate() {}

  protected:
    void FindParts();
    // The burst's own steps: what goes off, the splash, and what follows.
    virtual void HideWhole();
    virtual void Splash();
    virtual void AfterBurst();
    void PlaySplashSound(bool stopAwake);
};

// A pig that bursts like a fruit when killed and drops the field's key where it was hit.
class ExplodingKeyPig : public ExplodingFruit {
  public:
    float hit(ShootResult*, ShootData*, int) override { return 10; }
    float death(ShootResult* result, ShootData* data) override;

  protected:
    void Splash() override;
    void AfterBurst() override {}
};

// The hive: a hit bursts it; killed, it also lets out a swarm that flies to the first living woman of the
// round, covers her and kills her a few seconds after it arrives. Without one the swarm fades in the air.
class TargetHoneyFlyingEffect : public ExplodingFruit {
  public:
    // Seconds: the burst effect shows, the woman dies after the swarm arrives, the covering swarm and its
    // buzz last, the lost swarm stays, and its dispersal lasts.
    static constexpr float kBurstShown = 1.0f, kStingDelay = 3.0f, kCoverLasts = 6.5f, kSwarmLasts = 2.0f,
                           kDisperseLasts = 2.5f;

    engine::Ref<engine::GameObject> SurroundEffect;
    std::string HoneyAttackEffect;
    engine::Ref<engine::GameObject> ExplodeEffect;
    std::string AttackDisappear_long, AttackDisappear_short;
    std::vector<engine::Ref<engine::Collider>> BlockColliders;
    engine::Ref<engine::AudioSource> BeeFlying;
    int FlyingSpeed = 5;

    bool Flying = false;
    int curRound = 0;
    engine::Vector3 FlyingEndPos;
    engine::Ref<engine::GameObject> honeyFlyingGo;
    TargetObject* woman = nullptr;
    // The swarm's place when no swarm object could be made.
    engine::Vector3 swarmPos;

    void Awake() override;
    void Start() override;
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    void Update() override;
    // One frame of the swarm's flight.
    void Fly(float dt);
    void FindFlyingEndPos(int round);
    void PlayHitEffect(engine::Vector3 at);
    void StopSound();
    void StopSurroundEffect();
    void WomanDeadByBeeAttack();

  protected:
    void HideWhole() override;
    void Splash() override {}
    void AfterBurst() override { StopSurroundEffect(); }
};

// A simpler fruit that, once, turns its hidden pieces into loose bodies, blows them apart and removes them.
class BreakFruit : public AnimationPlayer {
  public:
    engine::Ref<engine::GameObject> parts;
    engine::Ref<engine::Transform> breakable;

    void Start() override;
    float hit(ShootResult*, ShootData*, int) override {
        Run();
        return 0;
    }
    float death(ShootResult*, ShootData*) override {
        Run();
        return 0;
    }
    void Run();
};

// Breaks the fruit on its object on every frame the screen is held.
class ShootFruit : public engine::Component {
  public:
    void Update() override;
};
