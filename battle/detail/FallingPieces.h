// What the falling pieces of a dropped target do when they land.
#pragma once

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"

namespace battle::detail {

inline bool OnGround(const engine::Collision& c) {
    engine::GameObject* other = c.gameObject();
    return other && other->layer() == engine::LayerMask::NameToLayer("Ground");
}

// The renderer and collider of an object off, its body kinematic.
inline void Freeze(engine::GameObject& g) {
    if (auto* r = g.GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (auto* c = g.GetComponent<engine::Collider>()) c->setEnabled(false);
    if (auto* b = g.GetComponent<engine::Rigidbody>()) b->setIsKinematic(true);
}

}  // namespace battle::detail
