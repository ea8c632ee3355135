#include "targets/TargetShadow.h"

#include "engine/Transform.h"

void TargetShadow::Start() {
    original_Rot = transform().rotation();
}

void TargetShadow::LateUpdate() {
    transform().setRotation(original_Rot);
}
