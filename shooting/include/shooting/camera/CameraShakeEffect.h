/*
 * Keeps the timing, direction and starting position of a shake on one camera and steps it in
 * LateUpdate.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/rendering/Camera.h"

// A camera shake.
class CameraShakeEffect : public engine::Component {
  public:
    engine::Vector3 shakeDir{1, 1, 1};
    float shakeTime = 1;
    engine::Ref<engine::Camera> mainCamera;
    float currentTime = 0, totalTime = 0;
    engine::Vector3 originPos;
    bool mShakeUpdate = false;

    void Begin();
    // Zeroes only the two times; mShakeUpdate and originPos keep their values.
    void Stop() { currentTime = totalTime = 0; }
    void LateUpdate() override;
};
