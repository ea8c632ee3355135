// The base of the states of an armed enemy's small state machine over its animation state machine
// ("StateIndex", the trigger "Attack").
#pragma once

#include <functional>

#include "engine/animation/Animator.h"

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
