#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "merge/SelectPanel.h"

// Drags the strip sideways and snaps it when the finger lifts.
class SelectStrip : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    engine::Ref<SelectPanel> panel;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};
