/*
 * Lays out root canvases and answers questions about nested ones by walking up the transform
 * parents. Refresh fits a screen canvas to the current screen size, asking CanvasScaler for the
 * factor, so that its world units match pixels. The event system relies on that match when it
 * casts rays. The end of the code registers both components and their enums with ComponentTypes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <functional>
#include <vector>

#include "detail/World.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Empty unless SetScreenPointToRay filled it; one function serves all canvases.
Canvas::ScreenRayFn& RayFn() {
    static Canvas::ScreenRayFn fn;
    return fn;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

// Doesn't stop at the first canvas found, so the result is the outermost one, or this canvas if
// none lies above.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

// A nested canvas without its own sorting takes the order of the nearest canvas above that
// overrides or is the root. Under a root of order 1 and an overriding canvas of order 5, it gets
// 5.
int Canvas::renderOrder() {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>())
            if (c->overrideSorting_ || c->isRootCanvas()) return c->sortingOrder_;
    return sortingOrder_;
}

// Null for an overlay, where screen points need no camera. The mode and camera come from the root,
// whatever a nested canvas has set.
Component* Canvas::eventCamera() {
    Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera_.get();
}

void Canvas::setOverrideSorting(bool o) {
    if (o == overrideSorting_) return;
    overrideSorting_ = o;
    ++detail::World::Get().sceneVersion;  // the draw order changes
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (renderMode_ == RenderMode::WorldSpace) {
        // A world-space canvas keeps its own transform and size.
        if (rt) rt->SetDrivenSize(false);
        return;
    }
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Without an enabled scaler, the factor set on the canvas itself stays in use.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ = scaler->ScaleFor(screen);
    // Guards the division below against a zero or negative factor.
    float f = scaleFactor_ > 0 ? scaleFactor_ : 1;
    if (rt) {
        rt->setPivot({0.5f, 0.5f});
        // At 1920 x 1080 with factor 2 the canvas measures 960 x 540 units, and the scale of 2
        // brings it back to full pixels.
        Vector2 size = screen / f;
        if (rt->rect().size() != size) {
            // Elements keep their place against their anchors when the screen changes size.
            std::vector<std::pair<RectTransform*, Vector2>> keep;
            std::function<void(Transform&)> collect = [&](Transform& t) {
                for (Transform* c : t.children()) {
                    if (auto* r = dynamic_cast<RectTransform*>(c))
                        keep.emplace_back(r, r->anchoredPosition());
                    collect(*c);
                }
            };
            // Gathers every RectTransform below the canvas, at any depth, before the resize;
            // afterwards it would be too late to read the old positions.
            collect(*rt);
            rt->SetDrivenSize(true, size);
            for (auto& [r, p] : keep) r->setAnchoredPosition(p);
        } else {
            rt->SetDrivenSize(true, size);
        }
    }
    transform().setLocalRotation(Quaternion::identity());
    transform().setLocalScale({f, f, f});
    // With the pivot in the middle, this puts the lower left corner at the world origin, so a
    // screen point and its world x and y agree.
    transform().setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
}

void Canvas::Awake() {
    Refresh();
}

void Canvas::SetScreenPointToRay(ScreenRayFn fn) {
    RayFn() = std::move(fn);
}

std::optional<Ray> Canvas::ScreenPointToRay(Component* camera, Vector2 screenPoint) {
    // An installed function replaces the camera entirely, and is called even when camera is null.
    if (RayFn()) return RayFn()(camera, screenPoint);
    // By default the rendering layer's camera answers.
    if (auto* cam = dynamic_cast<Camera*>(camera)) return cam->ScreenPointToRay(Vector3(screenPoint));
    return std::nullopt;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : FindObjectsOfType<Canvas>()) c->Refresh();
}

// Blends the width and height ratios as logarithms. For a 800 x 600 reference on a 1600 x 600
// screen the logs are 1 and 0: a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives about
// 1.41. A reference without area falls back to the fixed factor.
float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Canvas) {
    using namespace engine;
    ComponentTypes::DefineEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                            {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                            {"WorldSpace", RenderMode::WorldSpace}});
    // worldCamera is held as a Component, so its getter casts to Camera and yields null for
    // anything else.
    ComponentTypes::Define<Canvas>("Canvas")
        .Base<Component>()
        .Prop("renderMode", &Canvas::renderMode, &Canvas::setRenderMode)
        .Prop(
            "worldCamera", [](const Canvas& c) { return dynamic_cast<Camera*>(c.worldCamera()); },
            [](Canvas& c, Camera* cam) { c.setWorldCamera(cam); })
        .Prop("planeDistance", &Canvas::planeDistance, &Canvas::setPlaneDistance)
        .Prop("scaleFactor", &Canvas::scaleFactor, &Canvas::setScaleFactor)
        .Prop("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder)
        .Prop("overrideSorting", &Canvas::overrideSorting, &Canvas::setOverrideSorting);
    ComponentTypes::DefineEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    ComponentTypes::Define<CanvasScaler>("CanvasScaler")
        .Base<Component>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}
