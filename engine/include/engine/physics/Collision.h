// What a collision callback receives, and the interface of the components that receive them.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // from the other collider towards this one
    float separation = 0;
};

struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's rigid body, if any
    // The other body's velocity minus this one's, as they were before the step that made the contact: a body
    // falling at 10 onto the ground reports (0, 10, 0).
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
};

// Components on a collider's object that derive from this receive the collision and trigger callbacks of
// that collider, enabled or not, in the order of the object's components.
class CollisionReceiver {
  public:
    virtual ~CollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
