/*
 * Finds the canvas a graphic belongs to and decides whether a screen point may hit it. Both climb
 * from the graphic's own transform through its parents; in the hit test, raycast filters met on
 * the way can veto the point.
 */
#include "engine/ui/Graphic.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// A canvas that is inactive or disabled is passed over and the climb goes on; null means none was
// found.
Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, Component* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    bool ignoreGroups = false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& comp : t->gameObject().components()) {
            Component* c = comp.get();
            if (!c->IsAlive()) continue;
            // Only a flag is set here, so filters on the same object still count, whatever the
            // component order.
            if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->overrideSorting()) stop = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            auto* group = dynamic_cast<CanvasGroup*>(c);
            if (group) {
                if (!group->enabled() || ignoreGroups) continue;
                // This group still has its say below; groups met later are skipped, but other
                // kinds of filter are not.
                if (group->ignoreParentGroups) ignoreGroups = true;
            } else if (!c->enabled()) {
                continue;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Graphic) {
    using namespace engine;
    ComponentTypes::Define<Graphic>("Graphic")
        .Base<Component>()
        .Abstract()
        .Prop("color", &Graphic::color, &Graphic::setColor)
        .Prop("material", &Graphic::material, &Graphic::setMaterial)
        .Field("raycastTarget", &Graphic::raycastTarget);
}
