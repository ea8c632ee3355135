/*
 * Awake records the position of goldCollison, and Start then puts it at height zero with the same
 * x and z. Without a goldCollison neither step does anything.
 */
#include "merge/GoldExplodController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

namespace CompoundInterface {

void GoldExplodController::Awake() {
    if (goldCollison) mPos = goldCollison->transform().position();
}

void GoldExplodController::Start() {
    if (goldCollison) goldCollison->transform().setPosition({mPos.x, 0, mPos.z});
}

}  // namespace CompoundInterface

ENGINE_COMPONENT_TYPES(GoldExplodController) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<GoldExplodController>("GoldExplodController")
        .Base<engine::Component>()
        .Field("goldCollison", &GoldExplodController::goldCollison);
}
