/*
 * Sets, combines and compares this object's rotation with the registered field q1.
 */
#include "devtools/QuaternionTest.h"

#include <fmt/format.h>

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

void QuaternionTest::Reset() {
    transform().setRotation(engine::Quaternion::identity());
}
void QuaternionTest::RotateToQ1() {
    transform().setRotation(q1);
}
void QuaternionTest::RotateByQ1() {
    // Quaternion products don't commute: swapping the factors would give a different rotation.
    transform().setRotation(transform().rotation() * q1);
}
float QuaternionTest::QuaternionDot() {
    // For unit quaternions, 1 or -1 means the same orientation and 0 means half a turn apart.
    float dot = engine::Quaternion::Dot(transform().rotation(), q1);
    engine::Debug::Log(fmt::format("dot = {}", dot));
    return dot;
}

ENGINE_COMPONENT_TYPES(QuaternionTest) {
    engine::ComponentTypes::Define<QuaternionTest>("QuaternionTest")
        .Base<engine::Component>()
        .Field("q1", &QuaternionTest::q1)
        .Field("q2", &QuaternionTest::q2);
}
