/*
 * Ties the collider components to the physics world. Awake registers a collider, and later changes
 * mark its game object dirty or flag its shape, leaving the real work to the world's next sync.
 * The collision and ray hit records at the end look up their object through the collider they
 * hold.
 */
#include "engine/physics/Collider.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {

using physics_detail::PhysicsWorld;

Collider::Collider() : native_(std::make_unique<physics_detail::ColliderNative>()) {}
// The copy gets native state of its own, so it starts unregistered and without a shape until its
// own Awake.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      native_(std::make_unique<physics_detail::ColliderNative>()) {}
Collider::~Collider() {
    // Existing() is used because Get() would create a world just to remove something from it.
    if (auto* w = PhysicsWorld::Existing()) w->Remove(*this);
}

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    if (native_->inWorld) {
        // The contact-response flag is set when the object joins the world.
        auto& w = PhysicsWorld::Get();
        w.Remove(*this);
        w.Add(*this);
    }
    // A body takes solid colliders only, so a changed flag must also settle anew which colliders
    // belong to it.
    PhysicsWorld::Get().MarkStructureDirty(gameObject());
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponent<Rigidbody>();
}

void Collider::ShapeChanged() {
    // Nothing is built here; several changes in a row cost one rebuild at the next sync.
    native_->shapeDirty = true;
    PhysicsWorld::Get().MarkStructureDirty(gameObject());
}

Bounds Collider::bounds() const {
    return PhysicsWorld::Get().BoundsOf(*this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    PhysicsWorld::RawHit raw{};
    if (!PhysicsWorld::Get().RayOne(*this, ray.origin, ray.direction, maxDistance, raw)) return false;
    // Clears what an earlier query left in fields that are not set below.
    hit = RaycastHit{};
    hit.point = raw.point;
    hit.normal = raw.normal;
    hit.distance = raw.distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

void Collider::Awake() {
    PhysicsWorld::Get().Add(*this);
}

void MeshCollider::Awake() {
    // A mesh set beforehand wins; otherwise the one drawn by the same object is used.
    if (!mesh_)
        if (auto* f = gameObject().GetComponent<MeshFilter>()) setSharedMesh(f->sharedMesh());
    Collider::Awake();
}
void Collider::OnEnable() {
    // The sync reads the enabled state and puts the collider in or takes it out.
    PhysicsWorld::Get().MarkStructureDirty(gameObject());
}
void Collider::OnDisable() {
    PhysicsWorld::Get().MarkStructureDirty(gameObject());
}
void Collider::OnDestroy() {
    PhysicsWorld::Get().Remove(*this);
}

// ---------------------------------------------------------------- collision records

GameObject* Collision::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(Collider) {
    using namespace engine;
    ComponentTypes::Define<Collider>("Collider")
        .Base<Component>()
        .Prop("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
    ComponentTypes::Define<MeshCollider>("MeshCollider")
        .Base<Collider>()
        .Prop("sharedMesh", &MeshCollider::sharedMesh, &MeshCollider::setSharedMesh)
        .Prop("convex", &MeshCollider::convex, &MeshCollider::setConvex)
        .Prop("inflateMesh", &MeshCollider::inflateMesh, &MeshCollider::setInflateMesh)
        .Prop("skinWidth", &MeshCollider::skinWidth, &MeshCollider::setSkinWidth);
}
