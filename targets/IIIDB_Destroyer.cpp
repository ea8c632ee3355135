/*
 * Swaps an object for its broken blueprint, keeping position, rotation and local scale. The
 * destroyed flag allows one broken copy; the object itself goes even when no blueprint loads.
 */
#include "targets/IIIDB_Destroyer.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

void IIIDB_Destroyer::ToDestroy() {
    if (!DestroyedBlueprint.empty() && !destroyed)
        if (auto* bp = engine::Resources::Load<engine::Blueprint>(DestroyedBlueprint)) {
            engine::GameObject* broken =
                engine::Instantiate(bp, transform().position(), transform().rotation());
            broken->transform().setLocalScale(transform().localScale());
            destroyed = true;
        }
    engine::Destroy(&gameObject());
}
