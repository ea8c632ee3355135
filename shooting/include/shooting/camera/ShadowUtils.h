#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/rendering/Camera.h"

// The orthographic light camera fitted around the bounds of projected-shadow casters.
namespace Assets::Script::Utils {

class ShadowUtils {
  public:
    static void SetLightCamera(engine::Bounds bounds, engine::Camera& lightCamera);

  private:
    static inline std::vector<engine::Vector4> _vList;
};

}  // namespace Assets::Script::Utils
