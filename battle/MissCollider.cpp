/*
 * Keeps one shared MissCollider built from a blueprint and places it at a given depth.
 */
#include "battle/MissCollider.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

void MissCollider::Awake() {
    trans = &transform();
}

MissCollider* MissCollider::ctorOne() {
    if (one_) return one_.get();
    auto* bp = engine::Resources::Load<engine::Blueprint>(kBlueprint);
    engine::GameObject* go = bp ? engine::Instantiate(bp) : nullptr;
    auto* catcher = go ? go->GetComponent<MissCollider>() : nullptr;
    // A failed load stores null, so the next call tries again.
    one_ = catcher;
    return catcher;
}

void MissCollider::SetEnvs(float distance, float added, engine::Transform* parent) {
    engine::Vector3 p = transform().localPosition();
    p.z = distance + added;
    transform().setLocalPosition(p);
    // The depth was set in the old parent's space; passing true keeps the world position while the
    // parent changes, so the order matters.
    transform().SetParent(parent, true);
}

ENGINE_COMPONENT_TYPES(MissCollider) {
    engine::ComponentTypes::Define<MissCollider>("MissCollider").Base<engine::Component>();
}
