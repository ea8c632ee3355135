// Quadratic Bezier curve through three control points.
#pragma once

#include "engine/Math.h"

namespace Zt::Util {

class Bezier {
  public:
    engine::Vector3 p0, p1, p2;

    Bezier(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) : p0(a), p1(b), p2(c) {}

    // t is clamped to [0, 1].
    engine::Vector3 GetPointAtTime(float t) const {
        t = engine::Mathf::Clamp01(t);
        float t2 = t * t;
        return p0 * (t2 + 1.0f - 2.0f * t) + p1 * (2.0f * t - 2.0f * t2) + p2 * t2;
    }
};

}  // namespace Zt::Util
