/*
 * Registers StadiumPluginEx under its own name, with BaseField as its base.
 */
#include "targets/StadiumPluginEx.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(StadiumPluginEx) {
    using engine::ComponentTypes;
    ComponentTypes::Define<StadiumPluginEx>("StadiumPluginEx").Base<BaseField>();
}
