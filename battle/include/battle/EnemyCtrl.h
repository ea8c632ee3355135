// The animated player of an armed enemy that walks, attacks the player when it sees him and dies: a small
// state machine over the enemy's animation state machine ("StateIndex", the trigger "Attack").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class EnemyCtrl;

class FSMStateBase {
  public:
    FSMStateBase(engine::Animator* animator, EnemyCtrl* owner) : mAnimator(animator), enemyCtrl(owner) {}
    virtual ~FSMStateBase() = default;

    engine::Animator* mAnimator = nullptr;
    EnemyCtrl* enemyCtrl = nullptr;
    engine::AnimatorStateInfo stateInfo;
    bool isInitialized = false;
    std::function<void()> OnPlayComplete;
    bool isPlayedComplete = false;
    float time = 0;

    virtual void OnEnter(std::function<void()> complete);
    virtual void OnStay();
    virtual void OnExit();

  protected:
    engine::AnimatorStateInfo CurrentState() const;
};

class FSMManager {
  public:
    explicit FSMManager(int stateCount) { OnInit(stateCount); }
    std::vector<std::unique_ptr<FSMStateBase>> allState;
    int8_t curStateCount = -1;
    int8_t curStateIndex = -1;

    void OnInit(int stateCount) { allState.resize(static_cast<std::size_t>(stateCount)); }
    void AddState(std::unique_ptr<FSMStateBase> state);
    void ChangeState(int index, std::function<void()> complete = {});
    void OnStay();
    void DeleteState(int) {}
};

class EnemyMove : public FSMStateBase {
    using FSMStateBase::FSMStateBase;
};
class EnemyInterimState : public FSMStateBase {
    using FSMStateBase::FSMStateBase;
};

class EnemyAttack : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    float attackInterval = 0;
    int repeatCount = 0;
    int repeatIndex = 0;
    float intervalTime = 0;
    float mTime = 0;
    void OnEnter(std::function<void()> complete) override;
    void OnStay() override;
    void OnExit() override;
};

class EnemyAction : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    float Speed = 10;
    void OnEnter(std::function<void()> complete) override;
    void OnStay() override;
};

class EnemyDie : public FSMStateBase {
  public:
    using FSMStateBase::FSMStateBase;
    void OnEnter(std::function<void()> complete) override;
};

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
