// The base of every drawn UI element: colour, material, and whether points on it hit it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c) {
        color_ = c;
        ++verticesDirtyCount_;
    }
    // Any material of the rendering layer; null means the default one.
    Object* material() const { return material_.get(); }
    void setMaterial(Object* m) {
        material_ = Ref<Object>(m);
        SetMaterialDirty();
    }
    bool raycastTarget = true;

    void SetMaterialDirty() { ++materialDirtyCount_; }
    void SetVerticesDirty() { ++verticesDirtyCount_; }
    void SetAllDirty() {
        SetMaterialDirty();
        SetVerticesDirty();
    }
    int materialDirtyCount() const { return materialDirtyCount_; }
    int verticesDirtyCount() const { return verticesDirtyCount_; }

    // The element's rectangle transform; null when the object was made with a plain transform.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Whether a screen point that lies inside the rectangle hits this element: every raycast filter on
    // this object and its parents must agree, up to and including the first canvas that overrides sorting.
    virtual bool Raycast(Vector2 screenPoint, Component* eventCamera);

  private:
    Color color_ = Color::white();
    Ref<Object> material_;
    int materialDirtyCount_ = 0;
    int verticesDirtyCount_ = 0;
};

}  // namespace engine
