/*
 * Plays the crouch or jump action of an enemy and carries it forward during a jump. OnEnter picks
 * the animation from enemyCtrl->actionState, so that must be set before the state is entered.
 */
#include "battle/EnemyAction.h"

#include "battle/EnemyCtrl.h"
#include "battle/FSMStateBase.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

void EnemyAction::OnEnter(std::function<void()> complete) {
    FSMStateBase::OnEnter(std::move(complete));
    switch (enemyCtrl->actionState) {
        case EnemyCtrl::ActionState::ActionCrouch:
            if (mAnimator) mAnimator->SetInteger("StateIndex", 11);
            break;
        case EnemyCtrl::ActionState::ActionJump:
            if (mAnimator) mAnimator->SetInteger("StateIndex", 12);
            break;
        default:
            engine::Debug::LogError("exist error state");
    }
}

void EnemyAction::OnStay() {
    FSMStateBase::OnStay();
    if (enemyCtrl->actionState != EnemyCtrl::ActionState::ActionJump) return;
    engine::Transform& t = enemyCtrl->transform();
    // Scaling by deltaTime makes Speed a distance per second: 3 over a 0.02 s frame moves 0.06.
    t.setPosition(t.position() + t.forward() * (Speed * engine::Time::deltaTime()));
}
