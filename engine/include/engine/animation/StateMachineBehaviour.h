// Callbacks attached to an animator state.
#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    // When a transition into the state begins (or the state is played directly).
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    // When the transition out of the state ends.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
    // Every evaluation while the state is current.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

}  // namespace engine
