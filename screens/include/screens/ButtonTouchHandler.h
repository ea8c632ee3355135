/*
 * Drives one referenced object's active state from pointer events: down activates it, up
 * deactivates it, and nothing here sets the state before the first press.
 */
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace screens {

// Shows an object while the widget is pressed.
class ButtonTouchHandler : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
  public:
    // May stay unset; both handlers test it and then do nothing.
    engine::Ref<engine::GameObject> go;
    void OnPointerDown(engine::PointerEventData&) override {
        if (go) go->SetActive(true);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (go) go->SetActive(false);
    }
};

}  // namespace screens
