/*
 * Times a state's animation and calls the completion callback once per entry, when the summed
 * frame time reaches the state's length.
 */
#include "battle/FSMStateBase.h"

#include "battle/EnemyCtrl.h"
#include "engine/Application.h"

engine::AnimatorStateInfo FSMStateBase::CurrentState() const {
    return mAnimator ? mAnimator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
}

void FSMStateBase::OnEnter(std::function<void()> complete) {
    OnPlayComplete = std::move(complete);
    if (OnPlayComplete && !isInitialized) {
        // Read only when there is a callback, since OnStay does no timing without one.
        stateInfo = CurrentState();
        isInitialized = true;
    }
}

void FSMStateBase::OnStay() {
    if (isPlayedComplete || !OnPlayComplete) return;
    time += engine::Time::deltaTime();
    if (time >= stateInfo.length) {
        isPlayedComplete = true;
        OnPlayComplete();
    }
}

void FSMStateBase::OnExit() {
    // Clears the timer so the next entry counts from zero.
    isPlayedComplete = false;
    time = 0;
    OnPlayComplete = nullptr;
    isInitialized = false;
}
