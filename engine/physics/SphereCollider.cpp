/*
 * Registers SphereCollider with the component type system as a Collider whose centre and radius
 * are reachable by name.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(SphereCollider) {
    using namespace engine;
    ComponentTypes::Define<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Prop("center", &SphereCollider::center, &SphereCollider::setCenter)
        .Prop("radius", &SphereCollider::radius, &SphereCollider::setRadius);
}
