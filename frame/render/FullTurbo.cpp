/*
 * Registers FullTurbo with the engine as a component without fields.
 */
#include "frame/render/FullTurbo.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(FullTurbo) {
    engine::ComponentTypes::Define<FullTurbo>("FullTurbo").Base<engine::Component>();
}
