/*
 * Keeps the object at the rotation it had in Start by restoring it each LateUpdate, however its
 * parents have turned.
 */
#include "targets/TargetShadow.h"

#include "engine/ComponentTypes.h"
#include "engine/Transform.h"

void TargetShadow::Start() {
    original_Rot = transform().rotation();
}

void TargetShadow::LateUpdate() {
    transform().setRotation(original_Rot);
}

ENGINE_COMPONENT_TYPES(TargetShadow) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetShadow>("TargetShadow").Base<engine::Component>();
}
