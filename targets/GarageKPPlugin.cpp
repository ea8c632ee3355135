/*
 * Registers GarageKPPlugin under BaseField, without fields of its own.
 */
#include "targets/GarageKPPlugin.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(GarageKPPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<GarageKPPlugin>("GarageKPPlugin").Base<BaseField>();
}
