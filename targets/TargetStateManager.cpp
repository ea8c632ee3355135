/*
 * Sends the navigation agent to the target transform's position at the moment of each call, so
 * following a moving target takes repeated calls; with either one unset nothing happens.
 */
#include "targets/TargetStateManager.h"

#include "engine/ComponentTypes.h"

void TargetStateManager::UpdateTargets() {
    if (navAgents && targetTrans) navAgents->SetDestination(targetTrans->position());
}

ENGINE_COMPONENT_TYPES(TargetStateManager) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetStateManager>("TargetStateManager")
        .Base<AnimationPlayer>()
        .Field("navAgents", &TargetStateManager::navAgents)
        .Field("targetTrans", &TargetStateManager::targetTrans)
        .Field("animator", &TargetStateManager::animator);
}
