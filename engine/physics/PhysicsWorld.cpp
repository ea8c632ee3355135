/*
 * Keeps a Bullet world in line with the game's colliders and rigid bodies, runs the fixed step and
 * answers queries. Registration fills lists and marks objects dirty; Sync then builds shapes,
 * groups solid colliders into the compound of the body on their object, and copies transforms into
 * Bullet. A collider is thus either part of a body or a static object of its own. Step runs Sync,
 * pending forces, simulation, read-back and contact events, in that order. Queries call
 * SyncForQuery first, which picks up structure changes at once but can miss transforms moved later
 * in an already synced frame.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Mesh.h"

namespace engine::physics_detail {

namespace {
btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 Ev(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion Eq(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
bool Near(Vector3 a, Vector3 b) {
    // The squared limit means a distance of 1e-6, so rounding noise in a computed scale does not
    // rebuild the shape.
    return (a - b).sqrMagnitude() < 1e-12f;
}
bool SamePose(const btTransform& a, const btTransform& b) {
    // An exact comparison is enough: both poses come from the same conversion, so an untouched
    // transform gives the same numbers again.
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}
// Box and hull shapes keep a thin margin so that ray results sit on the surface the game described.
constexpr float kThinMargin = 0.001f;

btTransform PoseOf(const Transform& t) {
    // Scale is left out because a Bullet transform is rigid; RebuildShape puts the scale into the
    // shape itself.
    return btTransform(Bt(t.rotation()), Bt(t.position()));
}

btTransform ColliderLocal(const ColliderShape& s, Vector3 scale) {
    // The centre scales with the object, sign included: centre (0, 1, 0) under scale (1, 2, 1) is
    // offset by (0, 2, 0).
    return btTransform(btQuaternion::getIdentity(), Bt(Vector3::Scale(s.center, scale)));
}

// True when a point (in the collider's unscaled shape space, centre removed) is strictly inside the shape.
bool InsidePrimitive(const btCollisionShape* shape, const btVector3& p) {
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // The comparisons are strict, so a point on a face is outside and a box with a zero
            // extent contains nothing.
            return std::fabs(p.x()) < h.x() && std::fabs(p.y()) < h.y() && std::fabs(p.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            float r = static_cast<const btSphereShape*>(shape)->getRadius();
            return p.length2() < r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            int up = c->getUpAxis();
            float half = c->getHalfHeight(), r = c->getRadius();
            btVector3 q = p;
            float a = q[up];
            // Reduces the point to its offset from the nearest point on the axis segment. With
            // half height 1 and radius 0.5, a point 1.3 up the axis becomes 0.3, and 0.09 < 0.25
            // puts it inside.
            q[up] = a > half ? a - half : (a < -half ? a + half : 0.0f);
            return q.length2() < r * r;
        }
        // Hulls and triangle meshes count as never inside, so rays that start in them are left to
        // Bullet's own result.
        default:
            return false;
    }
}
}  // namespace

namespace {
PhysicsWorld* instance = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: components may be destroyed during static destruction.
    if (!instance) instance = new PhysicsWorld;
    return *instance;
}

// May return null; meant for callers such as destructors that must not bring the world into being.
PhysicsWorld* PhysicsWorld::Existing() {
    return instance;
}

PhysicsWorld::PhysicsWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, 0, 0));  // each body gets its own, from useGravity
    // The first use of the world is what hooks it into the frame loop. The lambdas capture nothing
    // and go through Get() when they run.
    Application::AddSystem(
        FramePhase::Physics, [] { PhysicsWorld::Get().Step(Time::fixedDeltaTime()); }, 0);
    Application::AddResetHook([] { PhysicsWorld::Get().ResetState(); });
}

// Puts the settings back to their defaults and forgets contacts, but keeps the registered
// colliders and bodies. Pairs that still touch after this are reported as entering again.
void PhysicsWorld::ResetState() {
    pairs_.clear();
    queriesHitTriggers = true;
    autoSync = false;
    gravity = {0, -9.81f, 0};
    syncedFrame_ = -1;
    dirtyObjects_.clear();
}

// ---------------------------------------------------------------- registry

void PhysicsWorld::MarkStructureDirty(GameObject& g) {
    // The reference lets Sync skip an object that has died in the meantime. Repeated entries only
    // settle the same body again, which changes nothing.
    dirtyObjects_.emplace_back(&g);
}

void PhysicsWorld::Add(Collider& c) {
    // Registering twice does nothing more than mark the object. The slot is always the collider's
    // index in the list, and Remove keeps it so.
    if (!c.native_->registered) {
        c.native_->registered = true;
        c.native_->slot = colliders_.size();
        colliders_.push_back(&c);
    }
    MarkStructureDirty(c.gameObject());
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.native_ || !c.native_->registered) return;
    // The list's order is the order of the Bullet objects' creation; keep it, renumbering the rest.
    std::size_t slot = c.native_->slot;
    colliders_.erase(colliders_.begin() + static_cast<long>(slot));
    for (std::size_t i = slot; i < colliders_.size(); ++i) colliders_[i]->native_->slot = i;
    c.native_->registered = false;
    DetachStandalone(c);
    // The body loses this part at once instead of at the next sync. RebuildBody also leaves the
    // body out of the Bullet world; the object is marked below, so the next sync, at the latest
    // the one before a query or step, puts it back.
    if (Rigidbody* r = c.native_->owner) {
        auto& ch = r->native_->children;
        ch.erase(std::remove(ch.begin(), ch.end(), &c), ch.end());
        r->native_->rebuild = true;
        // The compound still points at the shape: rebuild it before the shape goes.
        RebuildBody(*r);
        c.native_->owner = nullptr;
    }
    MarkStructureDirty(c.gameObject());
}

void PhysicsWorld::Add(Rigidbody& r) {
    // The search keeps a body from being listed, and so stepped, twice.
    if (std::find(bodies_.begin(), bodies_.end(), &r) == bodies_.end()) bodies_.push_back(&r);
    MarkStructureDirty(r.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& r) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &r);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    if (r.native_) {
        if (r.native_->inWorld && r.native_->body) world_.removeRigidBody(r.native_->body.get());
        r.native_->inWorld = false;
        // The colliders outlive the body: without an owner, the next sync puts those that are
        // active into the world as static objects.
        for (Collider* c : r.native_->children) c->native_->owner = nullptr;
        r.native_->children.clear();
    }
    MarkStructureDirty(r.gameObject());
}

// ---------------------------------------------------------------- shapes and sync

void PhysicsWorld::RebuildShape(Collider& c, Vector3 scale) {
    ColliderNative& n = *c.native_;
    ColliderShape s = c.shape();
    Vector3 a = Abs(scale);
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> tris;
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = Vector3::Scale(Abs(s.size), a) * 0.5f;
            auto box = std::make_unique<btBoxShape>(Bt(h));
            // The margin may not exceed a half extent, or a very flat box would grow thicker than
            // described: size (2, 0, 4) at scale 1 has half extents (1, 0, 2) and gets margin 0.
            box->setMargin(std::min({kThinMargin, h.x, h.y, h.z}));
            shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 under scale (1,
            // 2, 3) becomes 1.5.
            shape = std::make_unique<btSphereShape>(std::fabs(s.radius) * std::max({a.x, a.y, a.z}));
            break;
        case ColliderShape::Kind::Capsule: {
            int d = s.direction;
            float along = d == 0 ? a.x : d == 1 ? a.y : a.z;
            float across = d == 0 ? std::max(a.y, a.z) : d == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y);
            float r = std::fabs(s.radius) * across;
            // The height includes both round ends, while Bullet wants the length between their
            // centres. Height 2 and radius 0.5 give 1. If scaling across the axis doubles the
            // radius to 1, nothing is left between the ends and the shape becomes a sphere.
            float cyl = std::max(0.0f, std::fabs(s.height) * along - 2.0f * r);
            if (cyl <= 0.0f)
                shape = std::make_unique<btSphereShape>(r);
            else if (d == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, cyl);
            else if (d == 1)
                shape = std::make_unique<btCapsuleShape>(r, cyl);
            else
                shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            const Mesh* m = s.mesh;
            // What is recorded here is what SyncCollider compares against to notice another mesh,
            // an edited mesh or a change of hull setting.
            n.builtMesh = m;
            n.meshVersion = m ? m->version() : 0;
            // Recorded for an empty mesh too, or the next sync would see a change and build again.
            bool convex = s.convex || c.attachedRigidbody() != nullptr;
            n.builtConvex = convex;
            if (!m || m->triangles().empty()) {
                // Once per empty mesh: a rebuild for a new scale or hull setting says nothing new.
                if (!n.warnedEmpty || n.warnedMesh != m)
                    Debug::LogWarning("MeshCollider on '" + c.gameObject().name() +
                                      "' has no mesh with triangles; it takes part in nothing.");
                n.warnedEmpty = true;
                n.warnedMesh = m;
                // The shape stays null, which keeps the collider out of the world and out of any
                // body.
                break;
            }
            n.warnedEmpty = false;
            const auto& v = m->vertices();
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The false puts off the bounds calculation, which would otherwise run for every
                // point; it is done once after the loop.
                for (const auto& p : v) hull->addPoint(Bt(Vector3::Scale(p, scale)), false);
                hull->recalcLocalAabb();
                hull->setMargin(kThinMargin);
                shape = std::move(hull);
            } else {
                tris = std::make_unique<btTriangleMesh>();
                const auto& t = m->triangles();
                // The bound drops an incomplete triple at the end of the index list.
                for (std::size_t i = 0; i + 2 < t.size(); i += 3)
                    tris->addTriangle(Bt(Vector3::Scale(v[t[i]], scale)),
                                      Bt(Vector3::Scale(v[t[i + 1]], scale)),
                                      Bt(Vector3::Scale(v[t[i + 2]], scale)), true);
                shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
            }
            break;
        }
    }
    // Take the old shape out of Bullet before it is freed.
    bool wasIn = n.inWorld;
    if (wasIn) DetachStandalone(c);
    if (n.object) n.object->setCollisionShape(shape.get());
    // The shape is replaced before the triangles because the old mesh shape refers to the old
    // triangle data and must be freed first.
    n.shape = std::move(shape);
    n.triangles = std::move(tris);
    n.builtScale = scale;
    n.shapeDirty = false;
    // Forces the pose and the bounding box to be written again for the new shape.
    n.posed = false;
    // The owner's compound still refers to the freed shape; it has to be rebuilt before Bullet
    // uses it again.
    if (n.owner) n.owner->native_->rebuild = true;
    if (wasIn && n.shape) AttachStandalone(c);
}

// Puts the collider into Bullet as an object of its own. Does nothing if it is already there or
// has no shape. The Bullet object is created once and then reused each time the collider joins
// again.
void PhysicsWorld::AttachStandalone(Collider& c) {
    ColliderNative& n = *c.native_;
    if (n.inWorld || !n.shape) return;
    if (!n.object) {
        n.object = std::make_unique<btCollisionObject>();
        n.object->setUserIndex(kColliderObject);
        n.object->setUserPointer(&c);
    }
    n.object->setCollisionShape(n.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for a trigger, which the events need, but does not push anything
    // away from it.
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    n.object->setCollisionFlags(flags);
    // The mask leaves out the static group, so two standalone colliders are never paired with each
    // other.
    world_.addCollisionObject(n.object.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    n.inWorld = true;
    n.posed = false;
}

void PhysicsWorld::DetachStandalone(Collider& c) {
    ColliderNative& n = *c.native_;
    if (!n.inWorld) return;
    // The object itself is kept for the next attach; only its place in the world is given up.
    world_.removeCollisionObject(n.object.get());
    n.inWorld = false;
}

// Brings one collider up to date: the shape first, then whether it belongs in the world, then its
// pose. Each part is done only when something changed, as this runs for every collider on each
// sync.
void PhysicsWorld::SyncCollider(Collider& c) {
    ColliderNative& n = *c.native_;
    const Transform& t = c.transform();
    Vector3 scale = t.lossyScale();
    ColliderShape s = c.shape();
    bool rebuild = n.shapeDirty || !Near(scale, n.builtScale);
    // A rigid body on the same object forces the convex form, so adding or removing one also
    // changes the shape to build.
    if (s.kind == ColliderShape::Kind::Mesh)
        rebuild = rebuild || s.mesh != n.builtMesh || (s.mesh && s.mesh->version() != n.meshVersion) ||
                  (s.convex || c.attachedRigidbody()) != n.builtConvex;
    if (rebuild) RebuildShape(c, scale);
    // A part of a body has no object of its own to place; the body's compound carries it.
    if (n.owner) return;
    bool active = c.isActiveAndEnabled() && n.shape;
    if (active && !n.inWorld) AttachStandalone(c);
    if (!active && n.inWorld) DetachStandalone(c);
    if (!n.inWorld) return;
    // The transform's pose comes first and the scaled centre is applied within it, so the offset
    // turns with the object.
    btTransform pose = PoseOf(t) * ColliderLocal(s, scale);
    if (!n.posed || !SamePose(pose, n.lastPose)) {
        n.object->setWorldTransform(pose);
        // Bullet's broadphase does not notice a moved static object by itself, and queries would
        // look in the old place.
        world_.updateSingleAabb(n.object.get());
        n.lastPose = pose;
        n.posed = true;
    }
}

// Remakes the body's compound from its children and refreshes mass, inertia and flags. Each child
// must have a shape, which Sync makes sure of beforehand. The body is out of the world afterwards,
// and SyncBody adds it again.
void PhysicsWorld::RebuildBody(Rigidbody& r) {
    BodyNative& b = *r.native_;
    if (b.inWorld) world_.removeRigidBody(b.body.get());
    b.inWorld = false;
    if (!b.compound) b.compound = std::make_unique<btCompoundShape>(false);
    // Children are taken off from the end, so no removal has to move another child into the gap.
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (Collider* c : b.children) {
        ColliderShape s = c->shape();
        // Parts are added in the order of the children list, because Resolve uses the part's index
        // to find its collider. The scale is the one the shape was built with, so shape and offset
        // agree.
        b.compound->addChildShape(ColliderLocal(s, c->native_->builtScale), c->native_->shape.get());
    }
    bool dynamic = !r.isKinematic_ && r.mass_ > 0;
    btVector3 inertia(0, 0, 0);
    float mass = dynamic ? r.mass_ : 0.0f;
    if (dynamic) {
        // A body without parts still needs some inertia, as Bullet reads zero as unable to turn.
        // The fallback equals a solid unit cube: mass 6 gives 1 about each axis.
        if (b.compound->getNumChildShapes() > 0)
            b.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
    }
    if (!b.body) {
        // There is no motion state: SyncBody writes the pose directly and Step reads it back.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.compound.get(), inertia);
        info.m_friction = 0.6f;
        info.m_restitution = 0.0f;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserPointer(&r);
        // Bullet must not put the body to sleep on its own; sleeping is applied from the
        // component's flag in ApplyPending.
        b.body->setActivationState(DISABLE_DEACTIVATION);
        // Keeps Bullet from overwriting the body's own gravity with the world's when the body is
        // added.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Drag is worked out in ApplyPending, so Bullet's damping would slow the body a second
        // time.
        b.body->setDamping(0, 0);
    } else {
        b.body->setCollisionShape(b.compound.get());
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }
    // Read after the mass is set, since Bullet sets or clears the static flag according to mass.
    // Both bits handled here are cleared first so that an option switched off does not linger.
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (r.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!r.detectCollisions_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    b.rebuild = false;
}

void PhysicsWorld::SyncBody(Rigidbody& r) {
    BodyNative& b = *r.native_;
    // A rebuild takes the body out of the world, so the active check below also serves to add it
    // again.
    if (b.rebuild || !b.body) RebuildBody(r);
    bool active = r.IsAlive() && r.gameObject().activeInHierarchy();
    if (active && !b.inWorld) {
        world_.addRigidBody(b.body.get());
        b.inWorld = true;
        // Forces the transform to be written below, since the body may have moved while it was
        // out.
        b.hasWritten = false;
    }
    if (!active && b.inWorld) {
        world_.removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    if (!b.inWorld) return;
    btTransform pose = PoseOf(r.transform());
    // Kinematic bodies follow their transform; dynamic ones too when the game moved the transform itself.
    if (r.isKinematic_ || !b.hasWritten || !SamePose(pose, b.written)) {
        b.body->setWorldTransform(pose);
        // The interpolation pose is moved as well, so that the jump does not leave Bullet with an
        // old starting point.
        b.body->setInterpolationWorldTransform(pose);
        world_.updateSingleAabb(b.body.get());
        b.written = pose;
        b.hasWritten = true;
    }
}

void PhysicsWorld::SettleBody(Rigidbody& r) {
    // The body's parts: the solid, active colliders of its object, in the order they joined the world.
    std::vector<Collider*> want;
    for (auto& comp : r.gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (!c || !c->native_ || !c->native_->registered) continue;
        // Triggers stay objects of their own, as a flag on the whole body would switch off the
        // response of its solid parts too.
        if (c->isTrigger() || !c->isActiveAndEnabled()) continue;
        want.push_back(c);
    }
    std::sort(want.begin(), want.end(),
              [](const Collider* a, const Collider* b) { return a->native_->slot < b->native_->slot; });
    // Order matters in this comparison because it decides the part indices in the compound.
    if (want != r.native_->children) {
        // Every old child is released first; those that stay get their owner back in the loop
        // below.
        for (Collider* c : r.native_->children) c->native_->owner = nullptr;
        r.native_->children = want;
        r.native_->rebuild = true;
    }
    for (Collider* c : want) {
        // Left in the world, the collider would exist twice and collide with its own body.
        if (c->native_->inWorld) DetachStandalone(*c);
        c->native_->owner = &r;
    }
}

// Brings Bullet up to date with the game in three passes: settle which colliders belong to which
// body, update every collider, then update every body. The order matters, since the second pass
// needs to know the owners and the third needs finished shapes.
void PhysicsWorld::Sync() {
    if (!dirtyObjects_.empty()) {
        std::vector<Ref<GameObject>> dirty;
        // The list is swapped out before the loop, so objects marked while it runs wait for the
        // next sync instead of disturbing the iteration.
        dirty.swap(dirtyObjects_);
        for (const auto& ref : dirty) {
            GameObject* g = ref.get();
            if (!g) continue;
            for (auto& comp : g->components()) {
                auto* r = dynamic_cast<Rigidbody*>(comp.get());
                // A body that is not registered must not claim colliders, or they would be part of
                // something that is never put in the world.
                if (r && r->native_ && std::find(bodies_.begin(), bodies_.end(), r) != bodies_.end())
                    SettleBody(*r);
            }
        }
    }
    // Colliders first: a body's compound uses its colliders' shapes.
    for (Collider* c : colliders_)
        if (c->native_) SyncCollider(*c);
    for (Rigidbody* r : bodies_) {
        if (!r->native_) continue;
        // A child whose shape is still missing stays out of the compound.
        auto& ch = r->native_->children;
        // Dropping the child here keeps a null shape from reaching the compound. It is considered
        // again once its object is marked dirty, as happens when a mesh is assigned.
        auto gone = std::remove_if(ch.begin(), ch.end(), [&](Collider* c) {
            if (c->native_->shape) return false;
            c->native_->owner = nullptr;
            return true;
        });
        if (gone != ch.end()) {
            ch.erase(gone, ch.end());
            r->native_->rebuild = true;
        }
        SyncBody(*r);
    }
    syncedFrame_ = Time::frameCount();
    synced_ = true;
}

void PhysicsWorld::SyncForQuery() {
    // At most one full sync per frame for plain queries; a changed structure or autoSync asks for
    // another.
    if (autoSync || !dirtyObjects_.empty() || !synced_ || syncedFrame_ != Time::frameCount()) Sync();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::ApplyPending(Rigidbody& r, float dt) {
    BodyNative& b = *r.native_;
    btRigidBody& body = *b.body;
    bool dynamic = !r.isKinematic_ && r.mass_ > 0;
    if (!dynamic) {
        // Forces collected by a body that cannot move are dropped, so they do not burst out when
        // it becomes dynamic.
        r.pendingVelocityChange_ = r.pendingAcceleration_ = r.pendingTorque_ = r.pendingTorqueImpulse_ =
            r.pendingAngularChange_ = r.pendingAngularAccel_ = Vector3::zero();
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        return;
    }
    // Velocity changes count in full and accelerations by time: a pending acceleration of 10 at dt
    // 0.02 adds 0.2.
    Vector3 v = r.velocity_ + r.pendingVelocityChange_ + r.pendingAcceleration_ * dt;
    btVector3 torque = Bt(r.pendingTorqueImpulse_ + r.pendingTorque_ * dt);
    // A torque has to pass through the inverse inertia in world space, while angular changes and
    // accelerations ignore the body's inertia.
    Vector3 w = r.angularVelocity_ + r.pendingAngularChange_ + r.pendingAngularAccel_ * dt +
                Ev(body.getInvInertiaTensorWorld() * torque);
    r.pendingVelocityChange_ = r.pendingAcceleration_ = r.pendingTorque_ = r.pendingTorqueImpulse_ =
        r.pendingAngularChange_ = r.pendingAngularAccel_ = Vector3::zero();
    // Whatever was pending has been cleared above, so a body still asleep here loses it.
    if (r.sleeping_) v = w = Vector3::zero();
    // Drag as a per-step factor that never reverses the motion.
    v *= 1.0f / (1.0f + dt * r.drag_);
    w *= 1.0f / (1.0f + dt * r.angularDrag_);
    v = r.ApplyLinearConstraints(v);
    w = r.ApplyAngularConstraints(w);
    float m = w.magnitude();
    // Scales the whole vector so the axis of rotation stays: at a limit of 7, a spin of 14 is
    // halved.
    if (m > r.maxAngularVelocity_ && m > 0) w *= r.maxAngularVelocity_ / m;
    // Kept for the contact events, because the solver has already changed the velocities by the
    // time they are built. Gravity of the coming step is not in it.
    b.preStepVelocity = v;
    body.setLinearVelocity(Bt(v));
    body.setAngularVelocity(Bt(w));
    body.setGravity(r.useGravity_ && !r.sleeping_ ? Bt(gravity) : btVector3(0, 0, 0));
    // A factor of 0 stops the solver from pushing along a frozen axis; clearing the velocity alone
    // would not hold against contacts.
    auto f = [&](RigidbodyConstraints c) { return HasFlag(r.constraints_, c) ? 0.0f : 1.0f; };
    body.setLinearFactor({f(RigidbodyConstraints::FreezePositionX), f(RigidbodyConstraints::FreezePositionY),
                          f(RigidbodyConstraints::FreezePositionZ)});
    body.setAngularFactor({f(RigidbodyConstraints::FreezeRotationX), f(RigidbodyConstraints::FreezeRotationY),
                           f(RigidbodyConstraints::FreezeRotationZ)});
}

// One fixed step. Velocities go in, Bullet simulates, and velocities and poses come back before
// events are delivered, so handlers see the state after the step.
void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    Sync();
    // Without bodies nothing moves and no pair can touch (two static colliders never do): no step to run,
    // unless pairs still in contact have their exits to report.
    if (bodies_.empty() && pairs_.empty()) return;
    for (Rigidbody* r : bodies_)
        if (r->native_ && r->native_->inWorld) ApplyPending(*r, dt);
    // Zero substeps makes Bullet advance once by exactly dt, without splitting or saving up time.
    world_.stepSimulation(dt, 0);
    for (Rigidbody* r : bodies_) {
        BodyNative* b = r->native_.get();
        if (!b || !b->inWorld || r->isKinematic_ || r->mass_ <= 0) {
            // A body that did not move by simulation must not show an old velocity in the contact
            // events.
            if (b) b->preStepVelocity = Vector3::zero();
            continue;
        }
        btRigidBody& body = *b->body;
        // Contacts can add spin during the step, so the constraints and the limit are applied
        // again before the values are stored.
        Vector3 w = r->ApplyAngularConstraints(Ev(body.getAngularVelocity()));
        float m = w.magnitude();
        if (m > r->maxAngularVelocity_ && m > 0) w *= r->maxAngularVelocity_ / m;
        r->velocity_ = r->ApplyLinearConstraints(Ev(body.getLinearVelocity()));
        r->angularVelocity_ = w;
        const btTransform& pose = body.getWorldTransform();
        r->transform().SetPositionAndRotation(Ev(pose.getOrigin()), Eq(pose.getRotation()));
        // Read back what the transform now holds, so the next sync sees no change by the game.
        b->written = PoseOf(r->transform());
        b->hasWritten = true;
    }
    Contacts();
}

// ---------------------------------------------------------------- contacts

namespace {
// One call to make on one side of a pair. It holds references and a copy of the contact data,
// since handlers run later and may destroy either collider.
struct PendingEvent {
    Ref<Collider> self, other;
    Ref<Rigidbody> otherBody;
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
    bool trigger, enter;
};

// Calls every receiver on the object of the event's own side. If either collider is gone
// beforehand, nothing is sent.
void Deliver(const PendingEvent& e) {
    Collider* self = e.self.get();
    Collider* other = e.other.get();
    if (!self || !other) return;
    Collision col;
    col.collider = other;
    col.rigidbody = e.otherBody;
    col.relativeVelocity = e.relativeVelocity;
    col.contacts = e.contacts;
    std::vector<Ref<Component>> comps;
    // Copied because a handler may add or remove components while the loop runs; those destroyed
    // meanwhile show up as null.
    for (auto& c : self->gameObject().components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        auto* rcv = dynamic_cast<CollisionReceiver*>(c);
        if (!rcv) continue;
        // An earlier receiver may have destroyed one of the two, and the calls below use both.
        if (!e.self || !e.other) return;
        try {
            if (e.trigger)
                e.enter ? rcv->OnTriggerEnter(*other) : rcv->OnTriggerExit(*other);
            else
                e.enter ? rcv->OnCollisionEnter(col) : rcv->OnCollisionExit(col);
        } catch (const std::exception& ex) {
            // A handler that throws is logged, and the remaining receivers still get their call.
            Debug::LogException(ex);
        }
    }
}
}  // namespace

// Compares the pairs touching now with those of the previous step: new pairs give enter events and
// vanished pairs give exit events, one for each side. Events are collected first and sent last, so
// no handler can change Bullet's contact list while it is being read.
void PhysicsWorld::Contacts() {
    std::map<std::pair<int, int>, PairState> now;
    std::vector<PendingEvent> events;
    auto velocityOf = [](const btCollisionObject* o) {
        // Standalone colliders count as at rest, even when the game moves their transform.
        if (o->getUserIndex() != kBodyObject) return Vector3::zero();
        auto* r = static_cast<Rigidbody*>(o->getUserPointer());
        return r->native_ ? r->native_->preStepVelocity : Vector3::zero();
    };
    int n = dispatcher_.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        std::vector<ContactPoint> pts;
        int i0 = -1, i1 = -1;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // Bullet keeps contact points for shapes that are still slightly apart; a gap above
            // 0.005 is not yet a touch.
            if (p.getDistance() > 0.005f) continue;
            i0 = p.m_index0;
            i1 = p.m_index1;
            pts.push_back({Ev(p.getPositionWorldOnB()), Ev(p.m_normalWorldOnB), p.getDistance()});
        }
        if (pts.empty()) continue;
        Collider* a = Resolve(o0, i0);
        Collider* b = Resolve(o1, i1);
        if (!a || !b || a == b) continue;
        // The lower instance id goes first, so a pair has one key in whichever order Bullet lists
        // it: ids 12 and 7 give (7, 12).
        bool swap = a->GetInstanceID() > b->GetInstanceID();
        Vector3 va = velocityOf(o0), vb = velocityOf(o1);
        if (swap) {
            std::swap(a, b);
            std::swap(va, vb);
            // Bullet's normal points from the second body to the first. After the exchange it has
            // to be turned to point at the new first collider.
            for (auto& p : pts) p.normal = -p.normal;
        }
        auto key = std::make_pair(a->GetInstanceID(), b->GetInstanceID());
        // Two colliders can share several manifolds; the first one found supplies the data.
        if (now.count(key)) continue;
        PairState st{a, b, a->isTrigger() || b->isTrigger(), vb - va};
        now.emplace(key, st);
        if (!pairs_.count(key)) {
            std::vector<ContactPoint> flipped = pts;
            for (auto& p : flipped) p.normal = -p.normal;
            // Each side gets the other's velocity relative to itself, and a normal pointing
            // towards itself. If a rests and b falls at (0, -3, 0), a is told (0, -3, 0) and b is
            // told (0, 3, 0).
            events.push_back({a, b, b->attachedRigidbody(), vb - va, pts, st.trigger, true});
            events.push_back({b, a, a->attachedRigidbody(), va - vb, flipped, st.trigger, true});
        }
    }
    for (auto& [key, st] : pairs_) {
        if (now.count(key)) continue;
        Collider* a = st.a.get();
        Collider* b = st.b.get();
        // A pair with a destroyed collider gets no exit event on either side.
        if (!a || !b) continue;
        // Exits carry no contact points; the velocity and the trigger flag are those of the last
        // step in which the two touched.
        events.push_back({a, b, b->attachedRigidbody(), st.relVelA, {}, st.trigger, false});
        events.push_back({b, a, a->attachedRigidbody(), -st.relVelA, {}, st.trigger, false});
    }
    // Stored before any handler runs, so a handler that resets the state is not overwritten
    // afterwards.
    pairs_ = std::move(now);
    for (const auto& e : events) Deliver(e);
}

// ---------------------------------------------------------------- queries

Collider* PhysicsWorld::Resolve(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() == kBodyObject) {
        auto* r = static_cast<Rigidbody*>(obj->getUserPointer());
        if (!r->native_ || r->native_->children.empty()) return nullptr;
        const auto& ch = r->native_->children;
        return childIndex >= 0 && childIndex < static_cast<int>(ch.size()) ? ch[childIndex] : ch[0];
    }
    return nullptr;
}

// Decides whether a query may see an object. A body has no trigger check because its parts are all
// solid, and it is filtered by the layer of its own game object.
bool PhysicsWorld::Accepts(const btCollisionObject* obj, int mask, bool triggers) const {
    int layer;
    if (obj->getUserIndex() == kColliderObject) {
        auto* c = static_cast<Collider*>(obj->getUserPointer());
        if (c->isTrigger() && !triggers) return false;
        layer = c->gameObject().layer();
    } else if (obj->getUserIndex() == kBodyObject) {
        auto* r = static_cast<Rigidbody*>(obj->getUserPointer());
        if (!r->detectCollisions_) return false;
        layer = r->gameObject().layer();
    } else {
        return false;
    }
    // Layer 5 is accepted when bit 5 is set: mask 32 shifted right by 5 leaves 1. The range check
    // comes first, as larger shifts are undefined.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// Shortens a long or infinite query to what can still hit something: the distance to the middle of
// the world's bounds, plus their half diagonal, plus 1. With bounds from -10 to 10 on each axis
// and an origin 50 from the middle, that is about 50 + 17.3 + 1 = 68.3.
float PhysicsWorld::QueryLength(Vector3 origin, float maxDistance) const {
    btVector3 mn, mx;
    const_cast<btDbvtBroadphase&>(broadphase_).getBroadphaseAabb(mn, mx);
    Vector3 c = Ev((mn + mx) * 0.5f);
    float r = Ev((mx - mn) * 0.5f).magnitude();
    float reach = (origin - c).magnitude() + r + 1.0f;
    if (!std::isfinite(reach)) reach = 1e6f;
    return std::min(maxDistance, reach);
}

namespace {
// Keeps one hit per collider, the nearest, as a mesh can be hit in several triangles.
void Merge(std::vector<PhysicsWorld::RawHit>& out, const PhysicsWorld::RawHit& h) {
    for (auto& e : out) {
        if (e.collider == h.collider) {
            if (h.distance < e.distance) e = h;
            return;
        }
    }
    out.push_back(h);
}

enum class Exact { NotPrimitive, Miss, Hit };

// An exact ray test against a box, sphere or capsule in its pose. Starting inside is a miss.
Exact ExactRay(const btCollisionShape* shape, const btTransform& pose, Vector3 origin, Vector3 dir,
               float maxLen, float& t, Vector3& normal) {
    int type = shape->getShapeType();
    if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE)
        return Exact::NotPrimitive;
    // The ray is moved into the shape's own space, where the shape is centred and aligned with the
    // axes. The pose is rigid, so distances along the ray stay the same.
    btVector3 ob = pose.invXform(Bt(origin));
    if (InsidePrimitive(shape, ob)) return Exact::Miss;
    Vector3 o = Ev(ob), d = Ev(pose.getBasis().transpose() * Bt(dir));
    Vector3 n;
    auto sphere = [&](Vector3 c, float r, float& out) {
        Vector3 oc = o - c;
        // Solves for the entry point, taking the direction as a unit vector. From 5 in front of a
        // sphere of radius 1, b = -5 and cc = 24, so disc = 1 and the hit is at 5 - 1 = 4.
        float b = Vector3::Dot(oc, d), cc = Vector3::Dot(oc, oc) - r * r;
        float disc = b * b - cc;
        if (disc < 0) return false;
        float h = -b - std::sqrt(disc);
        if (h < 0) return false;
        out = h;
        return true;
    };
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        float r = static_cast<const btSphereShape*>(shape)->getRadius();
        if (!sphere({0, 0, 0}, r, t)) return Exact::Miss;
        n = o + d * t;
    } else if (type == BOX_SHAPE_PROXYTYPE) {
        btVector3 hb = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, hh[3] = {hb.x(), hb.y(), hb.z()};
        float tmin = 0, tmax = maxLen;
        int axis = -1;
        float sign = 1;
        // Cuts the ray with the box's three pairs of planes; it is inside from the latest entry to
        // the earliest exit. With half extent 1 and a start at x = -5 heading along +x, the entry
        // is 4, the exit 6 and the normal -x.
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(dd[a]) < 1e-12f) {
                // A ray parallel to these planes can only hit if it already runs between them.
                if (std::fabs(oo[a]) > hh[a]) return Exact::Miss;
                continue;
            }
            float t1 = (-hh[a] - oo[a]) / dd[a], t2 = (hh[a] - oo[a]) / dd[a];
            float s1 = -1;
            if (t1 > t2) {
                std::swap(t1, t2);
                s1 = 1;
            }
            if (t1 > tmin) {
                tmin = t1;
                axis = a;
                sign = s1;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return Exact::Miss;
        }
        // No face was entered at a distance above 0, as when the ray starts on the face; that
        // counts as a miss.
        if (axis < 0) return Exact::Miss;
        t = tmin;
        n = {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
    } else {
        auto* c = static_cast<const btCapsuleShape*>(shape);
        int up = c->getUpAxis();
        float s = c->getHalfHeight(), r = c->getRadius();
        // Work with the capsule along y.
        auto swizzle = [up](Vector3 v) {
            return up == 0 ? Vector3{v.y, v.x, v.z} : up == 2 ? Vector3{v.x, v.z, v.y} : v;
        };
        Vector3 lo = swizzle(o), ld = swizzle(d);
        float best = -1;
        float a = ld.x * ld.x + ld.z * ld.z;
        // A ray along the axis cannot enter through the side, and the division below would fail;
        // the round ends take care of it.
        if (a > 1e-12f) {
            float b = lo.x * ld.x + lo.z * ld.z, cc = lo.x * lo.x + lo.z * lo.z - r * r;
            float disc = b * b - a * cc;
            if (disc >= 0) {
                float h = (-b - std::sqrt(disc)) / a;
                float y = lo.y + ld.y * h;
                // The side is an endless cylinder here, so a hit beyond the straight part is left
                // to the end spheres.
                if (h >= 0 && y >= -s && y <= s) best = h;
            }
        }
        Vector3 saveO = o, saveD = d;
        // The sphere helper reads o and d by reference, so they are switched to the turned ray
        // while the ends are tested.
        o = lo;
        d = ld;
        for (float cy : {-s, s}) {
            float h;
            if (sphere({0, cy, 0}, r, h) && (best < 0 || h < best)) best = h;
        }
        o = saveO;
        d = saveD;
        if (best < 0) return Exact::Miss;
        t = best;
        Vector3 p = lo + ld * t;
        // The normal points away from the nearest point of the axis segment, which suits both the
        // side and the ends.
        Vector3 axisPoint{0, std::clamp(p.y, -s, s), 0};
        n = swizzle(p - axisPoint);  // the swizzle is its own inverse
    }
    if (t > maxLen) return Exact::Miss;
    normal = Ev(pose.getBasis() * Bt(n)).normalized();
    return Exact::Hit;
}

// Bullet's broadphase finds the candidates; boxes, spheres and capsules (alone or as the parts of a body)
// are then tested exactly here, and only other shapes go on to Bullet's own narrowphase.
struct RayCollector : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world;
    int mask;
    bool triggers;
    Vector3 origin, dir;
    float length;
    std::vector<PhysicsWorld::RawHit>* out;
    bool nearestOnly = false;  // keep one hit: the nearest, ties to the lower instance id

    // Ties are settled by instance id, so the result does not depend on the order in which Bullet
    // visits objects.
    void Keep(const PhysicsWorld::RawHit& h) const {
        if (!nearestOnly) return Merge(*out, h);
        if (out->empty()) return out->push_back(h);
        PhysicsWorld::RawHit& best = out->front();
        if (h.distance < best.distance ||
            (h.distance == best.distance && h.collider->GetInstanceID() < best.collider->GetInstanceID()))
            best = h;
    }

    // Bullet calls this for each candidate, and the exact tests are done here. Returning false
    // after one keeps Bullet from testing the object again; returning true hands it on to
    // addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!world->Accepts(obj, mask, triggers)) return false;
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& pose = obj->getWorldTransform();
        float t;
        Vector3 n;
        if (!shape->isCompound()) {
            Exact e = ExactRay(shape, pose, origin, dir, length, t, n);
            if (e == Exact::NotPrimitive) return true;
            if (e == Exact::Hit)
                if (Collider* c = world->Resolve(obj, -1)) Keep({c, t, origin + dir * t, n, -1});
            return false;
        }
        auto* comp = static_cast<const btCompoundShape*>(shape);
        // This pass records nothing: a body with any other part goes to Bullet as a whole, so no
        // hit may be kept before all parts are known.
        for (int i = 0; i < comp->getNumChildShapes(); ++i)
            if (ExactRay(comp->getChildShape(i), pose * comp->getChildTransform(i), origin, dir, length, t,
                         n) == Exact::NotPrimitive)
                return true;  // Bullet tests the whole body
        for (int i = 0; i < comp->getNumChildShapes(); ++i)
            if (ExactRay(comp->getChildShape(i), pose * comp->getChildTransform(i), origin, dir, length, t,
                         n) == Exact::Hit)
                if (Collider* c = world->Resolve(obj, i)) Keep({c, t, origin + dir * t, n, -1});
        return false;
    }
    // Receives hits on shapes that Bullet tested itself. Returning the unchanged fraction keeps
    // the ray at full length, so farther colliders are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* obj = r.m_collisionObject;
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const btCollisionShape* shape = obj->getCollisionShape();
        btTransform pose = obj->getWorldTransform();
        int child = -1;
        // For a compound the index names the part, so the part's own shape and pose replace those
        // of the body.
        if (shape->isCompound() && index >= 0) {
            auto* comp = static_cast<const btCompoundShape*>(shape);
            if (index < comp->getNumChildShapes()) {
                pose = pose * comp->getChildTransform(index);
                shape = comp->getChildShape(index);
                child = index;
            }
        }
        Collider* c = world->Resolve(obj, child);
        if (!c) return m_closestHitFraction;
        // A ray that starts inside a solid shape does not hit it.
        if (InsidePrimitive(shape, pose.invXform(Bt(origin)))) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : obj->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet reports a fraction of the ray: 0.25 of a length of 40 is a distance of 10.
        float d = r.m_hitFraction * length;
        // The index is a triangle number for a triangle mesh alone; otherwise it may be the number
        // of a part.
        int tri = shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE ? index : -1;
        Keep({c, d, origin + dir * d, Ev(n).normalized(), tri});
        return m_closestHitFraction;
    }
};

// Collects the nearest hit per collider of a moving shape. As with rays, the fraction returned is
// left unchanged so that one hit does not hide those behind it.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world;
    int mask;
    bool triggers;
    float length;
    std::vector<PhysicsWorld::RawHit>* out;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world->Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // For a standalone mesh the index may be a triangle, which Resolve ignores; for a body it
        // picks the part.
        Collider* c = world->Resolve(r.m_hitCollisionObject, index);
        if (!c) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        Merge(*out, {c, r.m_hitFraction * length, Ev(r.m_hitPointLocal), Ev(n).normalized(), -1});
        return m_closestHitFraction;
    }
};

// Lists each collider that touches a probe shape once, however many contact points the pair has.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world;
    const btCollisionObject* probe;
    int mask;
    bool triggers;
    std::vector<Collider*>* out;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe && world->Accepts(o, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Points that are still apart do not count; touching exactly does.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may pass the two objects in either order, so the probe's side is looked up each
        // time.
        bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = world->Resolve(other, firstIsProbe ? i1 : i0);
        if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};
}  // namespace

bool PhysicsWorld::RayClosest(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers,
                              RawHit& out) {
    // Kept between calls so that frequent rays do not allocate; RayCast clears it first.
    static std::vector<RawHit> one;
    RayCast(origin, dir, maxDistance, mask, triggers, one, true);
    if (one.empty()) return false;
    out = one.front();
    return true;
}

void PhysicsWorld::RayAll(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers,
                          std::vector<RawHit>& out) {
    RayCast(origin, dir, maxDistance, mask, triggers, out, false);
}

// Shared by both ray queries. The result is cleared before anything else, so refused input gives
// an empty list. Hits come in the order Bullet finds them, and sorting is up to the caller.
void PhysicsWorld::RayCast(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers,
                           std::vector<RawHit>& out, bool nearestOnly) {
    out.clear();
    Vector3 d = dir.normalized();
    // Refuses a zero direction, a NaN or non-positive distance and an origin with a bad component,
    // which would spoil the sum. An infinite distance is allowed and is cut by QueryLength.
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !std::isfinite(origin.x + origin.y + origin.z))
        return;
    SyncForQuery();
    float length = QueryLength(origin, maxDistance);
    RayCollector cb;
    cb.world = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.origin = origin;
    cb.dir = d;
    cb.length = length;
    cb.out = &out;
    cb.nearestOnly = nearestOnly;
    // Triangles are hit from their front side only, and Bullet's remaining convex tests use its
    // GJK ray cast.
    cb.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(Bt(origin), Bt(origin + d * length), cb);
}

// Sweeps a capsule given by the centres of its two round ends. Colliders touched at the start go
// to overlapping and all others hit on the way go to out, so no collider is in both. Refused input
// leaves both lists empty.
void PhysicsWorld::CapsuleAll(Vector3 p1, Vector3 p2, float radius, Vector3 dir, float maxDistance, int mask,
                              bool triggers, std::vector<RawHit>& out, std::vector<Collider*>& overlapping) {
    out.clear();
    overlapping.clear();
    Vector3 d = dir.normalized();
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return;
    SyncForQuery();
    Vector3 axis = p2 - p1;
    float h = axis.magnitude();
    Vector3 mid = (p1 + p2) * 0.5f;
    std::unique_ptr<btConvexShape> probe;
    btQuaternion rot = btQuaternion::getIdentity();
    if (h > 1e-6f) {
        // Bullet's capsule is centred and stands along y, so it is placed at the midpoint and
        // turned to the axis. Ends at heights 0.5 and 1.5 with radius 0.5 give h = 1, middle 1 and
        // a total height of 2.
        probe = std::make_unique<btCapsuleShape>(radius, h);
        rot = Bt(Quaternion::FromToRotation(Vector3::up(), axis));
    } else {
        probe = std::make_unique<btSphereShape>(radius);
    }
    btTransform start(rot, Bt(mid));
    Overlap(*probe, start, mask, triggers, overlapping);

    // The reach is worked out for a point in the middle, so the capsule's own size is added before
    // the limit is applied again. With a maximum of 10, h = 1 and radius 0.5, 11.5 is cut back to
    // 10.
    float length = QueryLength(mid, maxDistance) + h + radius;
    length = std::min(length, maxDistance);
    SweepCollector cb;
    cb.world = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.length = length;
    cb.out = &out;
    world_.convexSweepTest(probe.get(), start, btTransform(rot, Bt(mid + d * length)), cb, 0.0f);
    // A collider overlapped at the start is also met by the sweep; it is already reported in the
    // other list.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [&](const RawHit& hit) {
                                 return std::find(overlapping.begin(), overlapping.end(), hit.collider) !=
                                        overlapping.end();
                             }),
              out.end());
}

void PhysicsWorld::Overlap(btCollisionShape& shape, const btTransform& pose, int mask, bool triggers,
                           std::vector<Collider*>& out) {
    // Needed here as well, because sphere overlaps come in directly and not through CapsuleAll.
    SyncForQuery();
    // A temporary object that never joins the world, so other queries and the step do not see it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector cb;
    cb.world = this;
    cb.probe = &probe;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.out = &out;
    world_.contactTest(&probe, cb);
}

// Tests a ray against one collider, whatever its layer or trigger setting. Like the other rays,
// one that starts inside a primitive is a miss. The output is written on a hit only.
bool PhysicsWorld::RayOne(const Collider& c, Vector3 origin, Vector3 dir, float maxDistance, RawHit& out) {
    Vector3 d = dir.normalized();
    if (!c.native_ || d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    SyncForQuery();
    const ColliderNative& n = *c.native_;
    if (!n.shape) return false;
    btTransform pose;
    const btCollisionObject* obj;
    if (n.owner) {
        const BodyNative& b = *n.owner->native_;
        // Places the part as RebuildBody did, with the same built scale, but at the body's present
        // pose.
        pose = b.body->getWorldTransform() * ColliderLocal(c.shape(), n.builtScale);
        obj = b.body.get();
    } else if (n.object) {
        pose = n.object->getWorldTransform();
        obj = n.object.get();
    } else {
        return false;
    }
    if (InsidePrimitive(n.shape.get(), pose.invXform(Bt(origin)))) return false;
    // An infinite maximum would give an end point that is not finite. From 20 units away the ray
    // is cut at 10020.
    float length = std::min(maxDistance, (origin - Ev(pose.getOrigin())).magnitude() + 1e4f);
    btCollisionWorld::ClosestRayResultCallback cb(Bt(origin), Bt(origin + d * length));
    cb.m_flags =
        btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    // A stand-alone object carrying just this shape keeps the other parts of a body out of the
    // test.
    btCollisionObject probe;
    probe.setCollisionShape(n.shape.get());
    probe.setWorldTransform(pose);
    (void)obj;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), Bt(origin)),
                                    btTransform(btQuaternion::getIdentity(), Bt(origin + d * length)), &probe,
                                    n.shape.get(), pose, cb);
    if (!cb.hasHit()) return false;
    float dist = cb.m_closestHitFraction * length;
    out = {const_cast<Collider*>(&c), dist, origin + d * dist, Ev(cb.m_hitNormalWorld).normalized(), -1};
    return true;
}

// Gives the box around the collider in world space after a sync. A collider without a shape or a
// placed object gives an empty box at its transform's position.
Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    SyncForQuery();
    const ColliderNative& n = *c.native_;
    Bounds none(c.transform().position(), Vector3::zero());
    if (!n.shape) return none;
    btTransform pose;
    if (n.owner && n.owner->native_->body)
        pose = n.owner->native_->body->getWorldTransform() * ColliderLocal(c.shape(), n.builtScale);
    else if (n.object)
        pose = n.object->getWorldTransform();
    else
        return none;
    btVector3 mn, mx;
    // For a turned shape this is the box around its rotated form, which can be larger than the
    // shape itself.
    n.shape->getAabb(pose, mn, mx);
    Bounds b;
    b.SetMinMax(Ev(mn), Ev(mx));
    return b;
}

}  // namespace engine::physics_detail
