/*
 * Registers ButtonTouchHandler as an engine component and exposes its go field as data.
 */
#include "screens/ButtonTouchHandler.h"

#include <cmath>

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(ButtonTouchHandler) {
    using namespace screens;
    engine::ComponentTypes::Define<ButtonTouchHandler>("ButtonTouchHandler")
        .Base<engine::Component>()
        .Field("go", &ButtonTouchHandler::go);
}
