/*
 * Resets animator parameters as states are entered, and installs itself on the states of a
 * controller. Entering a state clears the bool that belongs to it, and entering the state machine
 * clears both bools and the hit count.
 */
#include "targets/TargetBaseAnimatorManager.h"

#include <algorithm>

#include "engine/animation/RuntimeAnimatorController.h"

void TargetBaseAnimatorManager::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo& info, int /*layer*/) {
    if (info.IsName("Admission")) animator.SetBool("PlayAdmission", false);
    if (info.IsName("HitBack")) animator.SetBool("PlayHitBack", false);
}

void TargetBaseAnimatorManager::OnStateMachineEnter(engine::Animator& animator, int /*pathHash*/) {
    animator.SetInteger("HitCount", 0);
    animator.SetBool("PlayAdmission", false);
    animator.SetBool("PlayHitBack", false);
}

void TargetBaseAnimatorManager::OnStateMachineExit(engine::Animator& /*animator*/, int /*pathHash*/) {}

void TargetBaseAnimatorManager::AttachTo(engine::RuntimeAnimatorController& controller) {
    for (auto& state : controller.states()) {
        const bool has = std::any_of(state.behaviours.begin(), state.behaviours.end(), [](const auto& b) {
            return dynamic_cast<TargetBaseAnimatorManager*>(b.get()) != nullptr;
        });
        // Added only where no behaviour of this type exists, so a second call on the same
        // controller adds nothing.
        if (!has) state.behaviours.push_back(std::make_shared<TargetBaseAnimatorManager>());
    }
}
