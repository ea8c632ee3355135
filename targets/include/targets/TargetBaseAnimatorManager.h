#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

// On the states of a target animator: the flag that led into "Admission" or "HitBack" is used up on entry,
// and entering the machine clears both and the hit count.
class TargetBaseAnimatorManager : public engine::StateMachineBehaviour {
  public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateMachineEnter(engine::Animator& animator, int pathHash);
    void OnStateMachineExit(engine::Animator& animator, int pathHash);
    // Puts one behaviour on every state of the controller that has none yet.
    static void AttachTo(engine::RuntimeAnimatorController& controller);
};
