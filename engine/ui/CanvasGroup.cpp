/*
 * Registers the four CanvasGroup settings as plain fields, so a write by name goes to the member
 * with no setter in between.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ComponentTypes.h"

ENGINE_COMPONENT_TYPES(CanvasGroup) {
    using namespace engine;
    ComponentTypes::Define<CanvasGroup>("CanvasGroup")
        .Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
