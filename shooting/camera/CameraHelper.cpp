/*
 * Walks a shot path in 50 steps and casts a ray down from each, returning the highest surface
 * point found.
 */
#include "shooting/camera/CameraHelper.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Physics.h"
#include "frame/util/geometry/Bezier.h"

using engine::Vector3;

float CameraHelper::GetMaxHeight(float total_time, const std::vector<Vector3>& pos) {
    if (pos.size() < 2) return 0;
    // Stays at negative infinity when no ray hits anything, so callers must be ready for that as
    // well as for 0.
    float result = -std::numeric_limits<float>::infinity();
    constexpr int samples = 50;
    for (int k = 1; k <= samples; ++k) {
        float t =
            total_time != 0 ? std::min(1.0f, (static_cast<float>(k) * total_time / samples) / total_time) : 1;
        Vector3 p = pos.size() == 2 ? Vector3::Lerp(pos[1], pos[0], t)
                                    : Zt::Util::Bezier(pos[0], pos[1], pos[2]).GetPointAtTime(t);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(p, Vector3::down(), hit)) result = std::max(result, hit.point.y);
    }
    return result;
}
