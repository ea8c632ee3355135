/*
 * Picks the death animation from enemyCtrl->dieState, which EnemyCtrl::death fills in before
 * changing state; a value other than HitHead or HitBody logs an error and sets no index.
 */
#include "battle/EnemyDie.h"

#include "battle/EnemyCtrl.h"
#include "battle/FSMStateBase.h"
#include "engine/Debug.h"

void EnemyDie::OnEnter(std::function<void()> complete) {
    FSMStateBase::OnEnter(std::move(complete));
    switch (enemyCtrl->dieState) {
        case EnemyCtrl::HitPos::HitHead:
            if (mAnimator) mAnimator->SetInteger("StateIndex", 13);
            break;
        case EnemyCtrl::HitPos::HitBody:
            if (mAnimator) mAnimator->SetInteger("StateIndex", 14);
            break;
        default:
            engine::Debug::LogError("shoot data errror");
    }
}
