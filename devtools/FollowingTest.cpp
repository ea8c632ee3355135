/*
 * Moves this object after its target, so that the target keeps the local-space point it had at
 * Start.
 */
#include "devtools/FollowingTest.h"

using engine::Vector3;

void FollowingTest::Start() {
    if (m_target) m_localTargetPosition = transform().InverseTransformPoint(m_target->position());
}

void FollowingTest::LateUpdate() {
    if (!m_target) return;
    Vector3 offset = m_target->position() - transform().TransformPoint(m_localTargetPosition);
    transform().setPosition(transform().position() + offset);
}
