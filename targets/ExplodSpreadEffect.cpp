/*
 * Lets a target collapse under physics: FallDownEffect stops its animations, then enables the
 * extra colliders and frees the extra bodies.
 */
#include "targets/ExplodSpreadEffect.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

void ExplodSpreadEffect::FallDownEffect() {
    // Both lists must have entries; otherwise the target keeps its animation and stays as it is.
    if (ExtraBody.empty() || ExtraCollider.empty()) return;
    // Animations stop first, since a running clip would keep writing transforms that physics is
    // about to move.
    if (auto* own = GetComponent<engine::Animation>(); own && own->GetClipCount() > 0) own->Stop();
    for (auto& a : Anims)
        if (a && a->GetClipCount() > 0) a->Stop();
    // Colliders come on before the bodies are released, so nothing falls without a collision
    // shape.
    for (auto& c : ExtraCollider)
        if (c) c->setEnabled(true);
    for (auto& b : ExtraBody) {
        if (!b) continue;
        b->setIsKinematic(false);
        b->setUseGravity(true);
    }
    if (ExtraBody.size() > 1 && ExtraBody.front())
        ExtraBody.front()->AddExplosionForce(10, ExtraBody.front()->position() + engine::Vector3{0, 10, 0}, 5,
                                             0);
}

ENGINE_COMPONENT_TYPES(ExplodSpreadEffect) {
    using engine::ComponentTypes;
    ComponentTypes::Define<ExplodSpreadEffect>("ExplodSpreadEffect")
        .Base<AnimationPlayer>()
        .Field("ExtraCollider", &ExplodSpreadEffect::ExtraCollider)
        .Field("ExtraBody", &ExplodSpreadEffect::ExtraBody)
        .Field("Anims", &ExplodSpreadEffect::Anims);
}
