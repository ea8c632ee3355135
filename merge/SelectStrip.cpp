/*
 * Passes drags to the select panel: a new drag stops the snapping tween, movement shifts Content
 * sideways only, and the end of the drag makes the panel snap. Without a panel, events do nothing.
 */
#include "merge/SelectStrip.h"

#include "engine/ComponentTypes.h"
#include "engine/ui/PointerEventData.h"

void SelectStrip::OnBeginDrag(engine::PointerEventData&) {
    if (panel) panel->moveTween.Kill();
}

void SelectStrip::OnDrag(engine::PointerEventData& e) {
    if (!panel || !panel->Content) return;
    engine::Transform& t = panel->Content->transform();
    auto p = t.localPosition();
    t.setLocalPosition({p.x + e.delta.x, p.y, p.z});
}

void SelectStrip::OnEndDrag(engine::PointerEventData&) {
    if (panel) panel->GetEndDragPos();
}

ENGINE_COMPONENT_TYPES(SelectStrip) {
    engine::ComponentTypes::Define<SelectStrip>("SelectStrip").Base<engine::Component>();
}
