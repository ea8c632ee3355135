/*
 * Returns the listener component of an object, adding one on first request, so that repeated calls
 * don't pile up duplicates.
 */
#include "screens/EventListener.h"

#include <cmath>

#include "engine/ComponentTypes.h"

namespace screens {

EventListener* EventListener::Get(engine::GameObject& g) {
    EventListener* l = g.GetComponent<EventListener>();
    return l ? l : g.AddComponent<EventListener>();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(EventListener) {
    using namespace screens;
    engine::ComponentTypes::Define<EventListener>("EventListener").Base<engine::Component>();
}
