// The root of a UI tree: how it maps to the screen, its scale and where it sorts among other canvases.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m) { renderMode_ = m; }
    // A camera component of the rendering layer; the UI only hands it on as the event camera.
    Component* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Component* c) { worldCamera_ = Ref<Component>(c); }
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d) { planeDistance_ = d; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float f) { scaleFactor_ = f > 0 ? f : scaleFactor_; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool o);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The order it sorts by: its own when it is a root or overrides sorting, else its root's.
    int renderOrder();
    // The camera events on this canvas report; null for overlay canvases.
    Component* eventCamera();

    // Lays out a screen-space root: its rectangle is the screen in canvas units, centred on the screen, so
    // canvas world space is screen pixels. Run by the event system before every hit test.
    void Refresh();

    // The world ray through a screen point of a camera: the rendering layer's camera by default; a test may
    // set another.
    using ScreenRayFn = std::function<std::optional<Ray>(Component* camera, Vector2 screenPoint)>;
    static void SetScreenPointToRay(ScreenRayFn fn);
    static std::optional<Ray> ScreenPointToRay(Component* camera, Vector2 screenPoint);

    static void ForceUpdateCanvases();

    void Awake() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera_;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
