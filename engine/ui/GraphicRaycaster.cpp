/*
 * Registers the raycaster as a component type with one field, ignoreReversedGraphics.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(GraphicRaycaster) {
    using namespace engine;
    ComponentTypes::Define<GraphicRaycaster>("GraphicRaycaster")
        .Base<Component>()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}
