/*
 * Registers TrailRenderer on top of Renderer, with its time, both widths and the emitting switch
 * bound to accessor pairs, so writes by name pass through the setters.
 */
#include "engine/rendering/TrailRenderer.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(TrailRenderer) {
    using namespace engine;
    ComponentTypes::Define<TrailRenderer>("TrailRenderer")
        .Base<Renderer>()
        .Prop("time", &TrailRenderer::time, &TrailRenderer::setTime)
        .Prop("startWidth", &TrailRenderer::startWidth, &TrailRenderer::setStartWidth)
        .Prop("endWidth", &TrailRenderer::endWidth, &TrailRenderer::setEndWidth)
        .Prop("emitting", &TrailRenderer::emitting, &TrailRenderer::setEmitting);
}
