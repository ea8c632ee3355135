// The small hooks beside the target animations: a player that walks a navigation agent to its goal, the
// behaviour of the target animators' states that consumes their trigger flags, the loader of one target clip
// from the target clip bundles, and a component that moves itself under the range's match view.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/physics/NavMeshAgent.h"
#include "targets/AnimationPlayer.h"

namespace engine {
class AnimationClip;
}
class TargetManager;
class ShootView;

// Walks its agent to the goal's place on its first frame; it plays nothing else.
class TargetStateManager : public AnimationPlayer {
  public:
    engine::Ref<engine::NavMeshAgent> navAgents;
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<engine::Animator> animator;

    void Start() override { UpdateTargets(); }
    void UpdateTargets();
};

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

// One clip of a target from the target clip bundles: "bundle#clip".
class TargetEventAnimClip {
  public:
    static constexpr const char* Eff_Base = "TargetsEtc";
    virtual ~TargetEventAnimClip() = default;
    // Null for an empty name, a name without one '#', a missing object or one that is no clip: the
    // target then plays without that clip.
    virtual engine::AnimationClip* load(TargetManager& targetMgr, const std::string& SpecOne);
};

// Puts itself under the range's match view, where it stays.
class TargetEnterLocation : public engine::Component {
  public:
    engine::Ref<ShootView> view;

    void OnInit();
    void OnTargetActivate() {}
    void OnTargetEnter() {}
    void OnTargetDestroy() {}
};
