// Rotations by the quaternions q1 and q2, and their dot product.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class QuaternionTest : public engine::Component {
  public:
    engine::Quaternion q1 = engine::Quaternion::Euler(90, 0, 0);
    engine::Quaternion q2 = engine::Quaternion::Euler(0, 90, 0);
    // The four GUI buttons.
    void Reset();
    void RotateToQ1();
    void RotateByQ1();
    float QuaternionDot();
};
