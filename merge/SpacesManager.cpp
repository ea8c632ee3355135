/*
 * Keeps the board's spaces, which are the children of this object, and finds the free ones. Awake
 * hands the manager to the game controller and lists the children; GetUnoccupied walks the
 * children anew on each call, so it reflects their present state.
 */
#include "merge/SpacesManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "merge/ComposeGameController.h"
#include "merge/DroppableSpace.h"
#include "merge/MergeUi.h"

using merge::ui::Controller;
using merge::ui::Sound;

namespace CompoundInterface {

void SpacesManager::Awake() {
    if (ComposeGameController* c = Controller()) c->spacesManager = this;
    engine::Debug::Log("初始化空间");
    SpaceList.clear();
    for (engine::Transform* t : transform().children()) SpaceList.emplace_back(t);
}

std::vector<engine::Transform*> SpacesManager::GetUnoccupied() const {
    std::vector<engine::Transform*> free;
    for (engine::Transform* t : transform().children()) {
        auto* d = t->gameObject().GetComponent<DroppableSpace>();
        // A child without the component is logged and skipped, so it never counts as a free space.
        if (!d) {
            engine::Debug::LogError(fmt::format("{0}不包含DroppableSpace组件", t->gameObject().name()));
            continue;
        }
        if (!d->isOccupied) free.push_back(t);
    }
    return free;
}

}  // namespace CompoundInterface

ENGINE_COMPONENT_TYPES(SpacesManager) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<SpacesManager>("SpacesManager")
        .Base<engine::Component>()
        .Field("maxSpaceCount", &SpacesManager::maxSpaceCount);
}
