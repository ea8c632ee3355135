#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "targets/ExplodingFruit.h"

class TargetObject;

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
