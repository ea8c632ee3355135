#include "screens/EventListener.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "screens/Panels.h"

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
