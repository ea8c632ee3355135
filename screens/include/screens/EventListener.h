/*
 * Turns the engine's pointer, selection and drag events into assignable callbacks, so code can
 * react to an object's input without a component class of its own. Each handler override passes
 * its event to Call, which runs the matching callback with the listener's object. Get hands out
 * the object's listener, so callers that use it on the same object share one set of callbacks.
 */
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace screens {

// Pointer callbacks with the listener's object and the event.
class EventListener : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::ISelectHandler,
                      public engine::IUpdateSelectedHandler,
                      public engine::IDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler {
  public:
    using Pointer = std::function<void(engine::GameObject&, engine::PointerEventData&)>;
    using Base = std::function<void(engine::GameObject&, engine::BaseEventData&)>;
    // Each slot holds one function: assigning again replaces the earlier callback, and an empty
    // slot ignores its event.
    Pointer onClick, onUp, onDown, onEnter, onExit;
    // The drag slots also take the base event type, although their handlers receive a
    // PointerEventData.
    Base onSelect, onUpdateSelect, onDrag, onDragBegin, onDragEnd;

    // The object's listener, added when it has none.
    static EventListener* Get(engine::GameObject& g);

    void OnPointerClick(engine::PointerEventData& e) override { Call(onClick, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Call(onDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Call(onUp, e); }
    void OnPointerEnter(engine::PointerEventData& e) override { Call(onEnter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Call(onExit, e); }
    void OnSelect(engine::BaseEventData& e) override { Call(onSelect, e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { Call(onUpdateSelect, e); }
    void OnDrag(engine::PointerEventData& e) override { Call(onDrag, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Call(onDragBegin, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Call(onDragEnd, e); }

  private:
    // F and E are deduced separately, so a drag handler can hand its PointerEventData to a Base
    // callback by derived-to-base conversion.
    template <class F, class E>
    void Call(F& f, E& e) {
        if (f) f(gameObject(), e);
    }
};

}  // namespace screens
