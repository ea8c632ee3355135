/*
 * Registers RagdollPart and binds index, which RagdollRig compares with the parts hit.
 */
#include "targets/RagdollPart.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(RagdollPart) {
    using engine::ComponentTypes;
    ComponentTypes::Define<RagdollPart>("RagdollPart")
        .Base<engine::Component>()
        .Field("index", &RagdollPart::index);
}
