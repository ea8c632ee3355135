/*
 * Stores the settings of a projector: its material, a mask of layers to ignore and the shape of
 * its volume. Values are kept as given, so keeping the near plane in front of the far one is up to
 * the caller. The orthographic size and the field of view have separate fields, so switching
 * between the two modes loses neither.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/rendering/Material.h"

namespace engine {

class Projector : public Component {
  public:
    Material* material() const { return material_.get(); }
    void setMaterial(Material* m) { material_ = m; }
    int ignoreLayers() const { return ignoreLayers_; }
    void setIgnoreLayers(int m) { ignoreLayers_ = m; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    float aspectRatio() const { return aspectRatio_; }
    void setAspectRatio(float a) { aspectRatio_ = a; }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float n) { near_ = n; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float f) { far_ = f; }
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float f) { fieldOfView_ = f; }

  private:
    Ref<Material> material_;
    // The mask names layers to leave out, so 0 leaves out none.
    int ignoreLayers_ = 0;
    bool orthographic_ = false;
    float orthographicSize_ = 10, aspectRatio_ = 1, near_ = 0.1f, far_ = 100, fieldOfView_ = 30;
};

}  // namespace engine
