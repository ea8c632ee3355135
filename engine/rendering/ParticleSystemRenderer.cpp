/*
 * Registers ParticleSystemRenderer and the names of its render modes with the component type
 * system.
 */
#include "engine/rendering/ParticleSystemRenderer.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(ParticleSystemRenderer) {
    using namespace engine;
    ComponentTypes::DefineEnum<ParticleSystemRenderMode>(
        {{"Billboard", ParticleSystemRenderMode::Billboard},
         {"Stretch", ParticleSystemRenderMode::Stretch},
         {"HorizontalBillboard", ParticleSystemRenderMode::HorizontalBillboard},
         {"VerticalBillboard", ParticleSystemRenderMode::VerticalBillboard},
         {"Mesh", ParticleSystemRenderMode::Mesh}});
    // Only the render mode is added here; materials, sorting and shadow settings are registered on
    // the Renderer base.
    ComponentTypes::Define<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Base<Renderer>()
        .Prop("renderMode", &ParticleSystemRenderer::renderMode, &ParticleSystemRenderer::setRenderMode);
}
