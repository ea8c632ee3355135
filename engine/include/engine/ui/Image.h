// A sprite drawn in a rectangle, with fill and an alpha threshold for hits.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic, public ICanvasRaycastFilter {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* s) {
        sprite_ = Ref<Sprite>(s);
        SetAllDirty();
    }
    Sprite* overrideSprite() const { return sprite(); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) {
        fillAmount_ = Mathf::Clamp01(f);
        SetVerticesDirty();
    }
    // Points where the sprite's alpha is below this do not hit the image; 0 turns the test off.
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint, Component* eventCamera) override;

  private:
    Ref<Sprite> sprite_;
    float fillAmount_ = 1;
};

// A texture drawn in a rectangle.
class RawImage : public Graphic {
  public:
    Object* texture() const { return texture_.get(); }
    void setTexture(Object* t) {
        texture_ = Ref<Object>(t);
        SetMaterialDirty();
    }
    Rect uvRect{0, 0, 1, 1};

  private:
    Ref<Object> texture_;
};

}  // namespace engine
