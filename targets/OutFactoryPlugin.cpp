/*
 * Registers OutFactoryPlugin under BaseField and binds its Daylight member by name.
 */
#include "targets/OutFactoryPlugin.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(OutFactoryPlugin) {
    using engine::ComponentTypes;
    ComponentTypes::Define<OutFactoryPlugin>("OutFactoryPlugin")
        .Base<BaseField>()
        .Field("Daylight", &OutFactoryPlugin::Daylight);
}
