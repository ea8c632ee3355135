/*
 * Registers GaragePlugin under BaseField, without fields of its own.
 */
#include "targets/GaragePlugin.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(GaragePlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<GaragePlugin>("GaragePlugin").Base<BaseField>();
}
