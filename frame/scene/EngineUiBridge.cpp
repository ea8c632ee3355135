/*
 * Answers questions about canvases, pointer hits and rectangle sizes by passing them to the
 * engine's UI classes. Canvases travel as plain components, so methods that need a Canvas or
 * RectTransform cast back to it and leave out whatever depends on a failed cast.
 */
#include "frame/scene/EngineUiBridge.h"

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Vector2 PointerPosition() {
    // The first touch wins over the mouse, and further fingers are ignored.
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    engine::Vector3 m = engine::Input::mousePosition();
    return {m.x, m.y};
}
}  // namespace

std::vector<engine::GameObject*> EngineUiBridge::RaycastAtPointer() {
    std::vector<engine::GameObject*> out;
    // Keeps the order of the event system's hits and leaves out those without an object.
    for (const auto& hit : engine::EventSystem::current().RaycastAll(PointerPosition()))
        if (hit.gameObject) out.push_back(hit.gameObject.get());
    return out;
}

bool EngineUiBridge::CanvasRaycastHits(engine::Component& canvas, engine::Vector2 screenPosition) {
    for (const auto& hit : engine::EventSystem::current().RaycastAll(screenPosition))
        if (hit.module == &canvas) return true;
    return false;
}

engine::Camera* EngineUiBridge::CanvasCamera(engine::Component& canvas) {
    auto* c = dynamic_cast<engine::Canvas*>(&canvas);
    // An overlay canvas is drawn without a camera, so null is the answer here, the same as for a
    // component that is not a canvas.
    if (!c || c->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return dynamic_cast<engine::Camera*>(c->worldCamera());
}

bool EngineUiBridge::ScreenPointToLocalPointInRectangle(engine::Component& canvas,
                                                        engine::Vector2 screenPoint,
                                                        engine::Vector2& localPoint) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&canvas.transform());
    if (!rect) return false;
    // Refreshed first, because the conversion below reads the canvas's transform and rectangle.
    if (auto* c = dynamic_cast<engine::Canvas*>(&canvas)) c->Refresh();
    // A screen-space canvas's world space is screen pixels.
    engine::Vector3 local = rect->InverseTransformPoint(engine::Vector3(screenPoint));
    // Written even when the point lies outside and the result is false; only a missing
    // RectTransform leaves it untouched.
    localPoint = {local.x, local.y};
    return rect->rect().Contains(localPoint);
}

bool EngineUiBridge::SetRectSize(engine::GameObject& object, std::optional<float> width,
                                 std::optional<float> height) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
    if (!rect) return false;
    // An absent size leaves its axis alone: a width of 200 without a height changes only the
    // width. The result is true even when both are absent.
    if (width) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, *width);
    if (height) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, *height);
    return true;
}

engine::Component* EngineUiBridge::GetCanvas(engine::GameObject& object) {
    return object.GetComponent<engine::Canvas>();
}
engine::Component* EngineUiBridge::AddCanvas(engine::GameObject& object) {
    return object.AddComponent<engine::Canvas>();
}

void EngineUiBridge::SetCanvasSorting(engine::Component& canvas, bool overrideSorting, int sortingOrder) {
    if (auto* c = dynamic_cast<engine::Canvas*>(&canvas)) {
        c->setOverrideSorting(overrideSorting);
        c->setSortingOrder(sortingOrder);
    }
}
