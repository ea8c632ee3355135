/*
 * Shakes a camera for shakeTime seconds. Begin arms the shake and stores the local position,
 * LateUpdate adds a random offset on each frame that shrinks as currentTime runs down, and the
 * first frame after it reaches zero restores the stored position and disarms.
 */
#include "shooting/camera/CameraShakeEffect.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Transform.h"
#include "game/GameRandom.h"

using engine::Vector3;

void CameraShakeEffect::Begin() {
    // Restarting in the middle of a shake would store a displaced position as originPos.
    if (mShakeUpdate) return;
    currentTime = totalTime = shakeTime;
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (mainCamera) originPos = mainCamera->transform().localPosition();
    mShakeUpdate = true;
}

void CameraShakeEffect::LateUpdate() {
    if (!mShakeUpdate || !mainCamera) return;
    if (currentTime > 0 && totalTime > 0) {
        float f = currentTime / totalTime;
        auto draw = [f](float c) {
            float a = f * std::fabs(c);
            return GameRandom::Get().Range(-a, a);
        };
        Vector3 p = mainCamera->transform().position();
        mainCamera->transform().setPosition(p +
                                            Vector3(draw(shakeDir.x), draw(shakeDir.y), draw(shakeDir.z)));
        currentTime -= engine::Time::deltaTime();
        return;
    }
    currentTime = totalTime = 0;
    // Offsets are added to wherever the camera stands, so this write removes what they leave
    // behind.
    mainCamera->transform().setLocalPosition(originPos);
    mShakeUpdate = false;
}

ENGINE_COMPONENT_TYPES(CameraShakeEffect) {
    engine::ComponentTypes::Define<CameraShakeEffect>("CameraShakeEffect")
        .Base<engine::Component>()
        .Field("shakeDir", &CameraShakeEffect::shakeDir)
        .Field("shakeTime", &CameraShakeEffect::shakeTime)
        .Field("mainCamera", &CameraShakeEffect::mainCamera);
}
