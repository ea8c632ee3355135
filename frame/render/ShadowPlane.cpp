/*
 * Puts a shadow object on the ground near the component and keeps it beneath a followed transform.
 * Initialize finds the ground with a downward ray, creates the shadow on first use and chooses
 * what to follow; LateUpdate then moves the shadow along x and z. Until Initialize has succeeded
 * once, LateUpdate does nothing.
 */
#include "frame/render/ShadowPlane.h"

#include "engine/ComponentTypes.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "frame/scene/SceneHooks.h"

namespace {
// The ray starts high above and a little ahead, so that the object's own feet do not hide the ground.
const engine::Vector3 kRayLift{0, 100, 0};
const engine::Vector3 kRayAhead{0, 0, 4};
constexpr float kRayLength = 10000.0f;
constexpr float kPlaceLift = 0.01f;
constexpr float kFollowLift = 0.02f;
}  // namespace

void ShadowPlane::Initialize() {
    // An object at (2, 0, 5) casts its ray from (2, 100, 9).
    engine::Vector3 origin = transform().position() + kRayLift + kRayAhead;
    engine::RaycastHit hit;
    // A miss leaves an earlier shadow and its recorded ground point as they were.
    if (!engine::Physics::Raycast(origin, engine::Vector3::down(), hit, kRayLength)) return;
    m_rayhit = hit;

    if (!m_obShadow) {
        auto* blueprint = dynamic_cast<engine::Blueprint*>(SceneHooks::Load("UnPack/ShadowPlane"));
        if (!blueprint) return;
        m_obShadow = engine::Instantiate(blueprint);
    }

    auto* animation = gameObject().GetComponentInChildren<engine::Animation>();
    m_obTransform = animation ? &animation->transform() : &transform();
    engine::Transform& shadow = m_obShadow->transform();
    shadow.SetParent(m_obTransform.get());
    // Placed after SetParent, so that the new parent does not shift it off the hit point.
    shadow.setPosition(hit.point + engine::Vector3::up() * kPlaceLift);
    m_obShadow->setName("ShadowPlane");
}

void ShadowPlane::LateUpdate() {
    if (!m_obShadow || !m_obTransform) return;
    engine::Vector3 followed = m_obTransform->position();
    engine::Transform& shadow = m_obShadow->transform();
    // The height comes from the recorded hit and not from the followed transform, so a jump does
    // not lift the shadow: ground at 3 keeps it at 3.02.
    shadow.setPosition({followed.x, m_rayhit.point.y + kFollowLift, followed.z});
    // Cancels the rotation inherited from the parent, keeping the plane level.
    shadow.setRotation(engine::Quaternion::identity());
}

ENGINE_COMPONENT_TYPES(ShadowPlane) {
    engine::ComponentTypes::Define<ShadowPlane>("ShadowPlane").Base<engine::Component>();
}
