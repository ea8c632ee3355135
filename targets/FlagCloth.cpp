/*
 * Registers FlagCloth as a plain component without bound fields.
 */
#include "targets/FlagCloth.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(FlagCloth) {
    using engine::ComponentTypes;
    ComponentTypes::Define<FlagCloth>("FlagCloth").Base<engine::Component>();
}
