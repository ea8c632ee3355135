// The pointer listener the merge panels add to their buttons' objects: click, enter, exit, press and release,
// each told the listener's object.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

// A callback is added with its event's Add and removed with the connection it returns; an event without one
// does nothing.
class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    engine::Event<engine::GameObject&> OnClick, OnMouseEnter, OnMouseExit, OnMouseDown, OnMouseUp;

    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(gameObject()); }
    void OnPointerEnter(engine::PointerEventData&) override { OnMouseEnter.Invoke(gameObject()); }
    void OnPointerExit(engine::PointerEventData&) override { OnMouseExit.Invoke(gameObject()); }
    void OnPointerDown(engine::PointerEventData&) override { OnMouseDown.Invoke(gameObject()); }
    void OnPointerUp(engine::PointerEventData&) override { OnMouseUp.Invoke(gameObject()); }
};

namespace screens {

class PanelBase;

// The transcript line of a press on a panel's button: the panel's path and the pressed object's name.
void TracePress(const PanelBase& panel, const engine::GameObject& pressed);

// Adds a new listener to the button's object whose press runs `fn` on the panel while the panel lives; the
// connection goes into the panel's `listeners`.
template <class C>
void OnMouseDown(engine::Connections& listeners, engine::Button* b, C* panel, std::function<void(C&)> fn) {
    if (!b || !panel) return;
    engine::Ref<C> self(panel);
    listeners += b->gameObject().AddComponent<UIEventListener>()->OnMouseDown.Add(
        [self, fn](engine::GameObject& pressed) {
            if (!self) return;
            TracePress(*self.get(), pressed);
            fn(*self.get());
        });
}

}  // namespace screens
