// Small camera operations: the highest ground under a shot's path, a camera shake, and the orthographic light
// camera fitted around the bounds of projected-shadow casters.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/rendering/Camera.h"

class CameraHelper {
  public:
    // The highest ground hit by rays cast down from 50 samples of the path; 0 for fewer than two points,
    // minus infinity when no ray hits.
    static float GetMaxHeight(float total_time, const std::vector<engine::Vector3>& pos);
};

class CameraShakeEffect : public engine::Component {
  public:
    engine::Vector3 shakeDir{1, 1, 1};
    float shakeTime = 1;
    engine::Ref<engine::Camera> mainCamera;
    float currentTime = 0, totalTime = 0;
    engine::Vector3 originPos;
    bool mShakeUpdate = false;

    void Begin();
    void Stop() { currentTime = totalTime = 0; }
    void LateUpdate() override;
};

namespace Assets::Script::Utils {

class ShadowUtils {
  public:
    static void SetLightCamera(engine::Bounds bounds, engine::Camera& lightCamera);

  private:
    static inline std::vector<engine::Vector4> _vList;
};

}  // namespace Assets::Script::Utils
