#include "screens/ButtonTouchHandler.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "screens/Panels.h"

ENGINE_COMPONENT_TYPES(ButtonTouchHandler) {
    using namespace screens;
    engine::ComponentTypes::Define<ButtonTouchHandler>("ButtonTouchHandler")
        .Base<engine::Component>()
        .Field("go", &ButtonTouchHandler::go);
}
