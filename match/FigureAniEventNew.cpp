/*
 * Registers the component type FigureAniEventNew with the engine, with panel as its field.
 */
#include "match/FigureAniEventNew.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(FigureAniEventNew) {
    engine::ComponentTypes::Define<FigureAniEventNew>("FigureAniEventNew")
        .Base<engine::Component>()
        .Field("panel", &FigureAniEventNew::panel);
}
