/*
 * Returns a game object's event listener and adds one only when none is there, so repeated calls
 * share a single component.
 */
#include "screens/MorlenUIEventListener.h"

#include <cmath>

#include "engine/ComponentTypes.h"

morlen::UIEventListener* morlen::UIEventListener::Get(engine::GameObject& g) {
    UIEventListener* l = g.GetComponent<UIEventListener>();
    return l ? l : g.AddComponent<UIEventListener>();
}

ENGINE_COMPONENT_TYPES(MorlenUIEventListener) {
    engine::ComponentTypes::Define<morlen::UIEventListener>("morlen.UIEventListener")
        .Base<engine::Component>();
}
