/*
 * Registers CapsuleCollider by name as a kind of Collider; its four shape values are read and
 * written through accessors, so a write by property name takes the same path as a call.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(CapsuleCollider) {
    using namespace engine;
    ComponentTypes::Define<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Prop("center", &CapsuleCollider::center, &CapsuleCollider::setCenter)
        .Prop("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius)
        .Prop("height", &CapsuleCollider::height, &CapsuleCollider::setHeight)
        .Prop("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}
