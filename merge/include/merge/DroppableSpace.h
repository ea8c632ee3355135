/*
 * Keeps a space's occupied flag, which starts false and is plain shared state.
 */
#pragma once

#include "engine/Component.h"

namespace CompoundInterface {

class DroppableSpace : public engine::Component {
  public:
    bool isOccupied = false;
};

}  // namespace CompoundInterface
