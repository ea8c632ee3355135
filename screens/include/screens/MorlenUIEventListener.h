/*
 * Turns the UI system's pointer callbacks into events, so other code can react to a click, press
 * or release on an object without writing a handler component of its own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace morlen {

// Click, press and release as events with the listener's object.
class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Event<engine::GameObject&> OnClick, OnPressDown, OnPressUp;

    static UIEventListener* Get(engine::GameObject& g);

    // The pointer data is dropped here: subscribers get only this component's object, which lets
    // one handler serve several objects.
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(gameObject()); }
    void OnPointerDown(engine::PointerEventData&) override { OnPressDown.Invoke(gameObject()); }
    void OnPointerUp(engine::PointerEventData&) override { OnPressUp.Invoke(gameObject()); }
};

}  // namespace morlen
