/*
 * Sets up an orthographic light camera from a bounding box. The camera moves to the box's centre,
 * the eight corners go through its world-to-local matrix, and the largest absolute x and y and the
 * z range of the results give aspect, size and depth.
 */
#include "shooting/camera/ShadowUtils.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/Transform.h"

using engine::Vector3;

namespace Assets::Script::Utils {

void ShadowUtils::SetLightCamera(engine::Bounds bounds, engine::Camera& lightCamera) {
    engine::Transform& t = lightCamera.transform();
    t.setPosition(bounds.center);
    engine::Matrix4x4 m = t.worldToLocalMatrix();
    Vector3 mx = bounds.max(), mn = bounds.min();
    const Vector3 corners[8] = {{mx.x, mx.y, mx.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mn.z},
                                {mn.x, mx.y, mx.z}, {mn.x, mn.y, mn.z}, {mn.x, mx.y, mn.z},
                                {mn.x, mn.y, mx.z}, {mx.x, mn.y, mn.z}};
    // The list outlives the call, so corners of the previous box must go first.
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
        // A negative minZ moves the camera back by that amount: minZ -4 and maxZ 6 give 4 back and
        // a depth of 10.
        t.setPosition(t.position() - t.forward() * std::fabs(minZ));
        D = maxZ - minZ;
    }
    lightCamera.setOrthographic(true);
    // A Y of zero would divide by zero, so the aspect falls back to 1.
    lightCamera.setAspect(Y != 0 ? X / Y : 1);
    lightCamera.setOrthographicSize(Y);
    lightCamera.setNearClipPlane(0);
    lightCamera.setFarClipPlane(std::fabs(D));
}

}  // namespace Assets::Script::Utils
