// Alpha and interaction switches for a whole subtree of UI elements.
#pragma once

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
  public:
    float alpha = 1;
    bool interactable = true;
    // When false, nothing in the group is hit: points fall through to what lies under it.
    bool blocksRaycasts = true;
    // When set, groups above this one no longer apply to the subtree.
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2, Component*) override { return blocksRaycasts; }
};

}  // namespace engine
