/*
 * Registers two component types with the engine, binding the renderer gatherer's two fields to
 * string names; the shadow type adds no fields here.
 */
#include "engine/ComponentTypes.h"
#include "targets/TargetRendererGather.h"
#include "targets/TargetShadow.h"

ENGINE_COMPONENT_TYPES(TargetEffects) {
    using engine::ComponentTypes;
    ComponentTypes::Define<TargetRendererGather>("TargetRendererGather")
        .Base<engine::Component>()
        .Field("Renderers", &TargetRendererGather::Renderers)
        .Field("enable_gross", &TargetRendererGather::enable_gross);
    ComponentTypes::Define<TargetShadow>("TargetShadow").Base<engine::Component>();
}
