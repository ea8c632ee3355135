/*
 * Fires the attack trigger repeatCount times, with OnStay calling OnEnter again after each clip
 * length. A repeatCount of 3 triggers on entry and twice more, then repeatIndex is 3 and OnStay
 * returns.
 */
#include "battle/EnemyAttack.h"

#include "battle/EnemyCtrl.h"
#include "battle/FSMStateBase.h"
#include "engine/Application.h"

void EnemyAttack::OnEnter(std::function<void()> complete) {
    // Repeats pass an empty callback; isInitialized keeps it from replacing the caller's.
    if (!isInitialized) OnPlayComplete = std::move(complete);
    repeatCount = enemyCtrl->repeatCount;
    ++repeatIndex;
    stateInfo = CurrentState();
    attackInterval = stateInfo.length * static_cast<float>(repeatCount) + enemyCtrl->attackInterval;
    if (mAnimator) mAnimator->SetTrigger("Attack");
}

void EnemyAttack::OnStay() {
    if (repeatIndex >= repeatCount) return;
    mTime += engine::Time::deltaTime();
    if (mTime < stateInfo.length) return;
    isInitialized = true;
    mTime = 0;
    OnEnter({});
}

void EnemyAttack::OnExit() {
    FSMStateBase::OnExit();
    mTime = attackInterval = intervalTime = 0;
    repeatCount = repeatIndex = 0;
    if (mAnimator) mAnimator->ResetTrigger("Attack");
}
