// The animated player of an armed enemy that walks, attacks the player when it sees him and dies: a small
// state machine over the enemy's animation state machine ("StateIndex", the trigger "Attack").
#pragma once

#include <memory>

#include "battle/FSMManager.h"
#include "engine/Math.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

class EnemyCtrl : public AnimationPlayer, public engine::AnimationEventReceiver {
  public:
    enum class ActionState { None = 0, ActionJump = 1, ActionCrouch = 2, Max = 3 };
    enum class HitPos { None = 0, HitHead = 1, HitBody = 2 };
    static constexpr int kMove = 0, kAttack = 1, kAction = 2, kDie = 3, kInterim = 4;

    engine::Animator* mAnimator = nullptr;
    std::unique_ptr<FSMManager> fsmManager;
    engine::NavMeshAgent* navAgent = nullptr;
    bool isDie = false;
    float attackInterval = 0;
    int repeatCount = 1;
    engine::Transform* weaponTrans = nullptr;
    engine::Transform* defenseTrans = nullptr;
    int index = -1;
    bool isFindingPath = false;
    engine::Vector3 playerPos;
    float angleOfView = 10;
    bool attackEnable = false;
    HitPos dieState = HitPos::None;
    ActionState actionState = ActionState::None;

    EnemyCtrl() = default;
    EnemyCtrl(const EnemyCtrl& o);
    // The enemy's clips drive it: their events walk it on and look for the player.
    void Awake() override;
    void Update() override;

    void InitFSM();
    void SetNextPathPoint();
    void SetTrackTarget(engine::Vector3 p);
    void EnterAttack();
    void AttackDetection();
    float hit(ShootResult* result, ShootData* data, int life) override;
    float death(ShootResult* result, ShootData* data) override;
    bool CheckObstacle(engine::Vector3 direction, float distance) const;
    void StopImmediate();
    void FreeFall(engine::Transform* holder);
    void OnDie();
    int GetAttack() const;
    int GetDamageValue(ShootResult*, int) const { return 1; }

  private:
    engine::Vector3 ToPlayer() const;
};
