/*
 * Registers GoldPromptAnimation with the engine as a component, without registering any fields.
 */
#include "merge/GoldPromptAnimation.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(GoldPromptAnimation) {
    using namespace CompoundInterface;
    engine::ComponentTypes::Define<GoldPromptAnimation>("GoldPromptAnimation").Base<engine::Component>();
}
