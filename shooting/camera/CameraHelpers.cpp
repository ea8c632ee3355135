/*
 * Finds the highest surface under a shot path, shakes a camera, and fits an orthographic light
 * camera around a box; the three jobs share no state. A shake needs Begin first, which notes the
 * camera's local position, and then LateUpdate on each frame, which jolts the camera with fading
 * strength until it puts that position back.
 */
#include "shooting/camera/CameraHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "frame/util/geometry/Bezier.h"
#include "game/GameRandom.h"

using engine::Vector3;

float CameraHelper::GetMaxHeight(float total_time, const std::vector<Vector3>& pos) {
    if (pos.size() < 2) return 0;
    float result = -std::numeric_limits<float>::infinity();
    constexpr int samples = 50;
    for (int k = 1; k <= samples; ++k) {
        // total_time cancels out, so the samples sit at t = 0.02, 0.04 and so on up to 1; a zero
        // time puts them all at 1.
        float t =
            total_time != 0 ? std::min(1.0f, (static_cast<float>(k) * total_time / samples) / total_time) : 1;
        Vector3 p = pos.size() == 2 ? Vector3::Lerp(pos[1], pos[0], t)
                                    : Zt::Util::Bezier(pos[0], pos[1], pos[2]).GetPointAtTime(t);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(p, Vector3::down(), hit)) result = std::max(result, hit.point.y);
    }
    return result;
}

void CameraShakeEffect::Begin() {
    // A second call during a shake is ignored, since originPos would otherwise be read from an
    // already displaced camera.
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
            // With half the time left and shakeDir.x = -2, f is 0.5 and the draw lies between -1
            // and 1; fabs keeps the lower bound below the upper.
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
    mainCamera->transform().setLocalPosition(originPos);
    mShakeUpdate = false;
}

namespace Assets::Script::Utils {

void ShadowUtils::SetLightCamera(engine::Bounds bounds, engine::Camera& lightCamera) {
    engine::Transform& t = lightCamera.transform();
    t.setPosition(bounds.center);
    engine::Matrix4x4 m = t.worldToLocalMatrix();
    Vector3 mx = bounds.max(), mn = bounds.min();
    const Vector3 corners[8] = {{mx.x, mx.y, mx.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mn.z},
                                {mn.x, mx.y, mx.z}, {mn.x, mn.y, mn.z}, {mn.x, mx.y, mn.z},
                                {mn.x, mn.y, mx.z}, {mx.x, mn.y, mn.z}};
    _vList.clear();
    for (const Vector3& c : corners) _vList.push_back(m * engine::Vector4{c, 0.0f});
    float X = 0, Y = 0, maxZ = -FLT_MAX, minZ = FLT_MAX;
    for (const auto& v : _vList) {
        X = std::max(X, std::fabs(v.x));
        Y = std::max(Y, std::fabs(v.y));
        if (v.z > maxZ)
            maxZ = v.z;
        else if (v.z < minZ)
            minZ = v.z;
    }
    float D = maxZ;
    if (minZ < 0) {
        // The near plane sits at 0, so negative depths need the camera moved back: minZ = -5 and
        // maxZ = 5 move it by 5 and make the far distance 10.
        t.setPosition(t.position() - t.forward() * std::fabs(minZ));
        D = maxZ - minZ;
    }
    lightCamera.setOrthographic(true);
    // Orthographic size is half the view height, so half extents X = 4 and Y = 2 give size 2 and
    // aspect 2.
    lightCamera.setAspect(Y != 0 ? X / Y : 1);
    lightCamera.setOrthographicSize(Y);
    lightCamera.setNearClipPlane(0);
    lightCamera.setFarClipPlane(std::fabs(D));
}

}  // namespace Assets::Script::Utils

ENGINE_COMPONENT_TYPES(CameraShakeEffect) {
    engine::ComponentTypes::Define<CameraShakeEffect>("CameraShakeEffect")
        .Base<engine::Component>()
        .Field("shakeDir", &CameraShakeEffect::shakeDir)
        .Field("shakeTime", &CameraShakeEffect::shakeTime)
        .Field("mainCamera", &CameraShakeEffect::mainCamera);
}
