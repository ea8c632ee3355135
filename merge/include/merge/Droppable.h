/*
 * Lets a component take part in drag and drop by receiving the engine's drop event.
 */
#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace CompoundInterface {

class Droppable : public engine::Component, public engine::IDropHandler {
  public:
    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace CompoundInterface
