// A body moved by the physics step. Forces and impulses collect until the next fixed step, where they are
// applied before the world steps; velocities set directly take effect at once.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

namespace physics_detail {
struct BodyNative;
class PhysicsWorld;
}  // namespace physics_detail

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody : public Component {
  public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    void setDrag(float d) { drag_ = d < 0 ? 0 : d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool on);

    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 v);
    // Radians per second.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vector3 w);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float w);
    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints c);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const { return position(); }
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` that falls off linearly to nothing at `explosionRadius` (a radius
    // of 0 pushes at full force at any distance). The push comes from a point `upwardsModifier` below the
    // explosion, which lifts bodies. Bodies beyond the radius are left alone.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp() { sleeping_ = false; }

    void Awake() override;
    void OnDestroy() override;

  private:
    friend class physics_detail::PhysicsWorld;
    Vector3 ApplyLinearConstraints(Vector3 v) const;
    Vector3 ApplyAngularConstraints(Vector3 w) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool sleeping_ = false;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    float maxAngularVelocity_ = 7.0f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    // Collected until the next step: a velocity change and linear acceleration, and torques (world space).
    Vector3 pendingVelocityChange_;
    Vector3 pendingAcceleration_;
    Vector3 pendingTorque_;         // Force mode: applied over the step through the inertia
    Vector3 pendingTorqueImpulse_;  // Impulse mode
    Vector3 pendingAngularChange_;  // VelocityChange and Acceleration (times the step)
    Vector3 pendingAngularAccel_;

    std::unique_ptr<physics_detail::BodyNative> native_;
};

}  // namespace engine
