/*
 * Registers the component type FigureAniEvent and its panel field with the engine.
 */
#include "match/FigureAniEvent.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(FigureAniEvent) {
    engine::ComponentTypes::Define<FigureAniEvent>("FigureAniEvent")
        .Base<engine::Component>()
        .Field("panel", &FigureAniEvent::panel);
}
