// 3D helpers of the auto aim.
#pragma once

#include "engine/Math.h"

class Math3d {
  public:
    static engine::Vector3 SetVectorLength(engine::Vector3 v, float size) { return v.normalized() * size; }

    // Where the line meets the plane; false (and the origin) when the line runs parallel to it.
    static bool LinePlaneIntersection(engine::Vector3& intersection, engine::Vector3 linePoint,
                                      engine::Vector3 lineVec, engine::Vector3 planeNormal,
                                      engine::Vector3 planePoint) {
        float dot = engine::Vector3::Dot(lineVec, planeNormal);
        if (dot == 0.0f) {
            intersection = {};
            return false;
        }
        float length = engine::Vector3::Dot(planePoint - linePoint, planeNormal) / dot;
        intersection = linePoint + SetVectorLength(lineVec, length);
        return true;
    }
};
