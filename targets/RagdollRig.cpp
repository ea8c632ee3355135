/*
 * Hands a figure's bones over to physics. StartRagdoll records the fall, frees and pushes each
 * bone's body and calls onHit; GetUp clears fullRagdoll between its two callbacks and leaves the
 * bodies as they are.
 */
#include "targets/RagdollRig.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

void RagdollRig::StartRagdoll(std::vector<int> parts, std::optional<engine::Vector3> hitForce,
                              std::optional<engine::Vector3> overallForce, bool ignoreInterval) {
    falls.push_back({parts, hitForce, overallForce, ignoreInterval});
    fullRagdoll = true;
    for (auto& bone : bones) {
        if (!bone) continue;
        auto* body = bone->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->setIsKinematic(false);
        body->setUseGravity(true);
        // hitForce reaches only bones whose index is in parts, overallForce each bone with a body;
        // a bone can get both.
        if (hitForce && std::find(parts.begin(), parts.end(), bone->index) != parts.end())
            body->AddForce(*hitForce);
        if (overallForce) body->AddForce(*overallForce);
    }
    if (onHit) onHit();
}

void RagdollRig::GetUp() {
    gettingUp = true;
    // onGetUpStart still sees fullRagdoll and gettingUp as true; onLastEvent sees both as false.
    if (onGetUpStart) onGetUpStart();
    fullRagdoll = false;
    gettingUp = false;
    if (onLastEvent) onLastEvent();
}

ENGINE_COMPONENT_TYPES(RagdollRig) {
    using engine::ComponentTypes;
    ComponentTypes::Define<RagdollRig>("RagdollRig")
        .Base<engine::Component>()
        .Field("bones", &RagdollRig::bones);
}
