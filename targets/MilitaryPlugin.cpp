/*
 * Registers MilitaryPlugin under BaseField, without fields of its own.
 */
#include "targets/MilitaryPlugin.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(MilitaryPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<MilitaryPlugin>("MilitaryPlugin").Base<BaseField>();
}
