/*
 * Sends each request to the service installed in FrameHooks, or to a default when there is none:
 * fitting the camera here, returning the asset name unchanged, or reporting the key as not held.
 * The services are looked up on every call, so a new one takes effect at once.
 */
#include "frame/render/RenderHooks.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "frame/FrameHooks.h"

namespace RenderHooks {

namespace {
Services& Current() {
    return FrameHooks::Get().render;
}

// Half the box's size along a unit axis.
float ExtentAlong(const engine::Bounds& box, engine::Vector3 axis) {
    return std::fabs(axis.x) * box.extents.x + std::fabs(axis.y) * box.extents.y +
           std::fabs(axis.z) * box.extents.z;
}

constexpr float kNearGap = 0.1f;
constexpr float kMinExtent = 0.01f;
}  // namespace

void SetLightCamera(const engine::Bounds& box, engine::Camera& camera) {
    if (Current().lightCameraFitter)
        Current().lightCameraFitter(box, camera);
    else
        FitLightCameraToBox(box, camera);
}

std::string EquipAssetPath(EquipType kind, const std::string& assetName) {
    return Current().equipPath ? Current().equipPath(kind, assetName) : assetName;
}

bool ScanKeyHeld() {
    return Current().scanKey && Current().scanKey();
}

void FitLightCameraToBox(const engine::Bounds& box, engine::Camera& camera) {
    engine::Transform& t = camera.transform();
    // The floor keeps a flat or empty box from making the aspect below a division by zero.
    float across = std::max(ExtentAlong(box, t.right()), kMinExtent);
    float up = std::max(ExtentAlong(box, t.up()), kMinExtent);
    float depth = ExtentAlong(box, t.forward());
    camera.setOrthographic(true);
    // With a depth of 2 the camera sits 2.1 behind the centre: the near plane at 0.1 touches the
    // front of the box, and the far plane at 4.2 lies 0.1 past its back.
    t.setPosition(box.center - t.forward() * (depth + kNearGap));
    camera.setOrthographicSize(up);
    camera.setAspect(across / up);
    camera.setNearClipPlane(kNearGap);
    camera.setFarClipPlane(2.0f * (depth + kNearGap));
}

}  // namespace RenderHooks
