/*
 * Puts shaders back on the particle renderers of known rain effects: MakeUp asks getHandler for
 * pairs of child path and shader name, then applies them below the given root.
 */
#include "targets/Env_Missing_Rebuild.h"

#include "MissingRepairCalls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystemRenderer.h"

namespace Zt::Missing {

using namespace detail;

std::vector<MissingFieldSuit> Env_Missing_Rebuild::getHandler(const std::string& effectName) {
    // Lowering the name makes the match ignore case, so the literals compared below must be lower
    // case.
    const std::string name = Lower(effectName);
    if (name == "environment_effect_raindrop") return {{"rain_drop", "Mobile/Particles/Multiply"}};
    if (name == "environment_effect_rainstorm") return {{"rain/fog", "Particles/Additive (Soft)"}};
    return {};
}

void Env_Missing_Rebuild::MakeUp(const std::string& effectName, engine::GameObject* root) {
    if (!root || effectName.empty()) return;
    // An unknown effect yields an empty list and nothing happens; a path that is not found below
    // the root is skipped.
    for (const auto& suit : getHandler(effectName))
        if (engine::Transform* t = root->transform().Find(suit.GoInHierarchy))
            SetShader(t->gameObject().GetComponent<engine::ParticleSystemRenderer>(), suit.ShaderName);
}

}  // namespace Zt::Missing
