/*
 * Holds a body's physics state and queues forces and torques rather than applying them to the
 * velocity at once. Awake adds the body to the PhysicsWorld, and both OnDestroy and the destructor
 * remove it. Setters for mass, kinematic state and collision detection mark the native body for a
 * rebuild. The relative, positional and explosion variants all end in AddForce or AddTorque, which
 * ignore kinematic bodies and wake the others.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::PhysicsWorld;

Rigidbody::Rigidbody() : native_(std::make_unique<physics_detail::BodyNative>()) {}
// The copy gets a native body of its own, since native_ has a single owner. Sleep state and queued
// forces are not taken from the source.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      detectCollisions_(o.detectCollisions_),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_),
      maxAngularVelocity_(o.maxAngularVelocity_),
      constraints_(o.constraints_),
      native_(std::make_unique<physics_detail::BodyNative>()) {}
Rigidbody::~Rigidbody() {
    // Existing() may give null, in which case there is nothing to leave.
    if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Rigidbody::Awake() {
    PhysicsWorld::Get().Add(*this);
}
void Rigidbody::OnDestroy() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::setMass(float m) {
    // Written as a negated test so that NaN is caught as well as zero and negatives. AddForce
    // divides by mass_, so it must stay above zero.
    if (!(m > 0)) {
        Debug::LogWarning("Rigidbody.mass: a mass must be greater than 0; 1e-7 is used.");
        m = 1e-7f;
    }
    mass_ = m;
    native_->rebuild = true;
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    native_->rebuild = true;
    // Reached only on a real change, because the early return above spares the world a needless
    // structure update.
    PhysicsWorld::Get().MarkStructureDirty(gameObject());
}

void Rigidbody::setDetectCollisions(bool on) {
    detectCollisions_ = on;
    native_->rebuild = true;
}

// Returns the vector with the frozen axes zeroed. The stored velocity_ is left alone, so the
// caller must use the result.
Vector3 Rigidbody::ApplyLinearConstraints(Vector3 v) const {
    if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionY)) v.y = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
    return v;
}

Vector3 Rigidbody::ApplyAngularConstraints(Vector3 w) const {
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationX)) w.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationY)) w.y = 0;
    if (HasFlag(constraints_, RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
    return w;
}

void Rigidbody::setVelocity(Vector3 v) {
    velocity_ = v;
    sleeping_ = false;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
    float m = w.magnitude();
    // Scales the whole vector so the spin axis is kept: with a limit of 7, a speed of 14 is
    // multiplied by 0.5.
    if (m > maxAngularVelocity_ && m > 0) w *= maxAngularVelocity_ / m;
    angularVelocity_ = w;
    sleeping_ = false;
}

void Rigidbody::setMaxAngularVelocity(float w) {
    // A limit of 0 turns every later setAngularVelocity into zero spin. The current spin is not
    // clamped again here.
    maxAngularVelocity_ = w < 0 ? 0 : w;
}
void Rigidbody::setConstraints(RigidbodyConstraints c) {
    constraints_ = c;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}
void Rigidbody::MovePosition(Vector3 p) {
    transform().setPosition(p);
}
void Rigidbody::MoveRotation(Quaternion q) {
    transform().setRotation(q);
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity_ = angularVelocity_ = Vector3::zero();
}

// Force and Impulse are divided by mass, the other two modes are not. With mass 2, an Impulse of
// 10 queues a velocity change of 5, while a VelocityChange of 10 queues the full 10.
void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
    if (isKinematic_) return;
    sleeping_ = false;
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += f / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += f;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += f / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += f;
            break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 f, ForceMode mode) {
    AddForce(transform().TransformDirection(f), mode);
}

// Each mode has its own accumulator. Unlike AddForce, nothing is scaled here, so whoever consumes
// these sums must account for inertia in the Force and Impulse ones.
void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
    if (isKinematic_) return;
    sleeping_ = false;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += t;
            break;
        case ForceMode::Impulse:
            pendingTorqueImpulse_ += t;
            break;
        case ForceMode::Acceleration:
            pendingAngularAccel_ += t;
            break;
        case ForceMode::VelocityChange:
            pendingAngularChange_ += t;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 t, ForceMode mode) {
    AddTorque(transform().TransformDirection(t), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 f, Vector3 p, ForceMode mode) {
    AddForce(f, mode);
    // The torque is lever arm cross force: an arm of (1,0,0) and a force of (0,1,0) give (0,0,1).
    // A force through the centre of mass adds no spin.
    AddTorque(Vector3::Cross(p - worldCenterOfMass(), f), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 at, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 centre = worldCenterOfMass();
    float dist = Vector3::Distance(centre, at);
    if (radius > 0 && dist > radius) return;
    // Lowering the origin tilts the push upwards. Only the direction uses it; range and falloff
    // are measured from the real point.
    Vector3 from = at - Vector3::up() * upwardsModifier;
    Vector3 dir = (centre - from).normalized();
    // A body centred on the lowered origin has no direction, so it is pushed straight up.
    if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up();
    // Linear falloff: at distance 4 with radius 10, 0.6 of the force remains. A radius of zero or
    // less means full force at any distance.
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    AddForce(dir * (force * falloff), mode);
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Rigidbody) {
    using namespace engine;
    using C = RigidbodyConstraints;
    ComponentTypes::DefineEnum<C>({{"None", C::None},
                                   {"FreezePositionX", C::FreezePositionX},
                                   {"FreezePositionY", C::FreezePositionY},
                                   {"FreezePositionZ", C::FreezePositionZ},
                                   {"FreezeRotationX", C::FreezeRotationX},
                                   {"FreezeRotationY", C::FreezeRotationY},
                                   {"FreezeRotationZ", C::FreezeRotationZ},
                                   {"FreezePosition", C::FreezePosition},
                                   {"FreezeRotation", C::FreezeRotation},
                                   {"FreezeAll", C::FreezeAll}});
    // Mass, kinematic and collision properties are bound to their setters, so writes through them
    // keep the mass limit and rebuild flags.
    ComponentTypes::Define<Rigidbody>("Rigidbody")
        .Base<Component>()
        .Prop("mass", &Rigidbody::mass, &Rigidbody::setMass)
        .Prop("drag", &Rigidbody::drag, &Rigidbody::setDrag)
        .Prop("angularDrag", &Rigidbody::angularDrag, &Rigidbody::setAngularDrag)
        .Prop("useGravity", &Rigidbody::useGravity, &Rigidbody::setUseGravity)
        .Prop("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setIsKinematic)
        .Prop("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::setDetectCollisions)
        .Prop("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::setMaxAngularVelocity)
        .Prop("constraints", &Rigidbody::constraints, &Rigidbody::setConstraints);
}
