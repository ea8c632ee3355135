/*
 * Component that keeps the space transforms and hands out the unoccupied ones as plain, non-owning
 * pointers.
 */
#pragma once

#include <vector>

#include "engine/Component.h"

namespace CompoundInterface {

class SpacesManager : public engine::Component {
  public:
    int maxSpaceCount = 12;
    std::vector<engine::Ref<engine::Transform>> SpaceList;
    void Awake() override;
    std::vector<engine::Transform*> GetUnoccupied() const;
};

}  // namespace CompoundInterface
