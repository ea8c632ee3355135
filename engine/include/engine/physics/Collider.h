// The base of the 3D colliders. A collider takes part in ray casts and sweeps while it is enabled on an
// active object; its world pose follows its transform (synchronised before each physics step and before the
// first query of a frame, or before every query with Physics::setAutoSyncTransforms(true)).
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Mesh;
class Rigidbody;
struct RaycastHit;

namespace physics_detail {
struct ColliderNative;
class PhysicsWorld;
}  // namespace physics_detail

// What a collider is, in its own space, for the physics back end.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    const Mesh* mesh = nullptr;
    bool convex = false;
};

class Collider : public Component {
  public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    // The rigid body on the same object, or null.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider as of the last synchronisation.
    Bounds bounds() const;
    // A ray against this collider alone (enabled or not).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderShape shape() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Setters of the shapes call this: the physics shape is rebuilt at the next synchronisation.
    void ShapeChanged();

  private:
    friend class physics_detail::PhysicsWorld;
    bool isTrigger_ = false;
    std::unique_ptr<physics_detail::ColliderNative> native_;
};

}  // namespace engine
