#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/NavMeshAgent.h"
#include "targets/AnimationPlayer.h"

// Walks its agent to the goal's place on its first frame; it plays nothing else.
class TargetStateManager : public AnimationPlayer {
  public:
    engine::Ref<engine::NavMeshAgent> navAgents;
    engine::Ref<engine::Transform> targetTrans;
    engine::Ref<engine::Animator> animator;

    void Start() override { UpdateTargets(); }
    void UpdateTargets();
};
