/*
 * Registers BoxCollider by name as a kind of Collider, with its centre and size read and written
 * through accessors.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(BoxCollider) {
    using namespace engine;
    ComponentTypes::Define<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Prop("center", &BoxCollider::center, &BoxCollider::setCenter)
        .Prop("size", &BoxCollider::size, &BoxCollider::setSize);
}
