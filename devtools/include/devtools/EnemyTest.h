// A test enemy that walks a loop of four points with a navigation agent and switches its animator between
// walk, jump and attack. The stand-in navigation has no off-mesh links, so the link jump never starts here.
#pragma once

#include <array>
#include <functional>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/NavMeshAgent.h"
#include "targets/AnimationPlayer.h"

class EnemyTest : public AnimationPlayer {
  public:
    engine::Ref<engine::Animator> mAnimator;
    engine::Vector3 groundPos{130, -5, -60}, boxPos1{134.5f, 3.2f, 92}, boxPos2{103, 3.2f, 92},
        otherBoxPos{108, 3.2f, 92}, playerPos{115, -3, 27}, brithPos{95, 0, 75};
    float duration = 0.8f;
    std::function<float(float)> curve;  // height over normalised time; empty gives 0

    void Start() override;
    void Update() override;
    float hit(ShootResult*, ShootData*, int) override { return 0; }
    float death(ShootResult* result, ShootData*) override { return result ? 5.0f : 0.0f; }

    // Routines the enemy's own loop does not start: the attack after 1.2 s, and the turn to face the player
    // over `duration` seconds.
    engine::Routine changeAtatck();
    engine::Routine FaceToPlayer();

    int stepIndex() const { return stepIndex_; }
    int jumpsStarted() const { return jumpsStarted_; }

  private:
    engine::Routine jump();
    engine::Routine changeWalk();
    void SetState(int state);
    float Curve(float t) const { return curve ? curve(t) : 0.0f; }

    engine::Ref<engine::NavMeshAgent> navAgent;
    std::array<engine::Vector3, 4> pathArray{};
    int stepIndex_ = -1;
    bool canJump = false;
    float jumpDetla = 0;
    int jumpsStarted_ = 0;
};
