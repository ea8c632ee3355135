/*
 * Registers two component types with the engine. TargetStateManager is declared on top of
 * AnimationPlayer, with three members bound to string names; TargetEnterLocation adds no fields of
 * its own.
 */
#include "engine/ComponentTypes.h"
#include "targets/TargetBaseAnimatorManager.h"
#include "targets/TargetEnterLocation.h"
#include "targets/TargetEventAnimClip.h"
#include "targets/TargetStateManager.h"

ENGINE_COMPONENT_TYPES(TargetAnimHooks) {
    engine::ComponentTypes::Define<TargetStateManager>("TargetStateManager")
        .Base<AnimationPlayer>()
        .Field("navAgents", &TargetStateManager::navAgents)
        .Field("targetTrans", &TargetStateManager::targetTrans)
        .Field("animator", &TargetStateManager::animator);
    engine::ComponentTypes::Define<TargetEnterLocation>("TargetEnterLocation").Base<engine::Component>();
}
