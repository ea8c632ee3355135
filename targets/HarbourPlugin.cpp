/*
 * Registers HarbourPlugin under BaseField, without fields of its own.
 */
#include "targets/HarbourPlugin.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(HarbourPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<HarbourPlugin>("HarbourPlugin").Base<BaseField>();
}
