// The Bullet world behind the physics API. Internal to the engine layer: only engine sources include it.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

// userIndex of Bullet objects: which of ours they stand for.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

struct ColliderNative {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionObject> object;  // when the collider stands alone
    Rigidbody* owner = nullptr;                 // when its shape is part of a body
    bool inWorld = false;
    bool shapeDirty = true;
    Vector3 builtScale{1, 1, 1};
    std::uint64_t meshVersion = 0;
    const Mesh* builtMesh = nullptr;
    bool builtConvex = false;
    bool warnedEmpty = false;          // the last build found no triangles and said so
    const Mesh* warnedMesh = nullptr;  // for this mesh
    btTransform lastPose;
    bool posed = false;
    Bounds bounds;
    std::size_t slot = 0;     // index in the world's collider list
    bool registered = false;  // in that list
};

struct BodyNative {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;
    bool inWorld = false;
    bool rebuild = true;
    btTransform written;  // the pose last written to the transform by the step
    bool hasWritten = false;
    Vector3 preStepVelocity;
};

class PhysicsWorld {
  public:
    static PhysicsWorld& Get();
    // Null until something used physics: destructors use it so as not to build the world while tearing down.
    static PhysicsWorld* Existing();

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& r);
    void Remove(Rigidbody& r);
    // Which colliders make up the body of that object must be worked out again (and only that body's).
    void MarkStructureDirty(GameObject& g);

    // Poses, shapes and membership from the components.
    void Sync();
    // Before a query: syncs when due.
    void SyncForQuery();
    void Step(float dt);
    void ResetState();

    // Raw query results, one per collider, unsorted.
    struct RawHit {
        Collider* collider;
        float distance;
        Vector3 point;
        Vector3 normal;
        int triangle;
    };
    void RayAll(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers,
                std::vector<RawHit>& out);
    // The nearest hit only (ties to the lower instance id), without gathering the others.
    bool RayClosest(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers, RawHit& out);
    void CapsuleAll(Vector3 p1, Vector3 p2, float radius, Vector3 dir, float maxDistance, int mask,
                    bool triggers, std::vector<RawHit>& out, std::vector<Collider*>& overlapping);
    void Overlap(btCollisionShape& shape, const btTransform& pose, int mask, bool triggers,
                 std::vector<Collider*>& out);
    Bounds BoundsOf(const Collider& c);
    bool RayOne(const Collider& c, Vector3 origin, Vector3 dir, float maxDistance, RawHit& out);

    // Which collider a Bullet object (and child index of a compound) stands for.
    Collider* Resolve(const btCollisionObject* obj, int childIndex) const;
    bool Accepts(const btCollisionObject* obj, int mask, bool triggers) const;
    float QueryLength(Vector3 origin, float maxDistance) const;
    // The Bullet world itself, for measuring against the library's own queries.
    btCollisionWorld& native() { return world_; }

    bool queriesHitTriggers = true;
    bool autoSync = false;
    Vector3 gravity{0, -9.81f, 0};

  private:
    PhysicsWorld();
    void RebuildShape(Collider& c, Vector3 scale);
    void SyncCollider(Collider& c);
    void SyncBody(Rigidbody& r);
    void RebuildBody(Rigidbody& r);
    void AttachStandalone(Collider& c);
    void DetachStandalone(Collider& c);
    void ApplyPending(Rigidbody& r, float dt);
    void SettleBody(Rigidbody& r);
    void RayCast(Vector3 origin, Vector3 dir, float maxDistance, int mask, bool triggers,
                 std::vector<RawHit>& out, bool nearestOnly);
    void Contacts();

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Ref<GameObject>> dirtyObjects_;  // whose body's colliders changed
    int syncedFrame_ = -1;
    bool synced_ = false;
    Bounds worldBounds_;

    struct PairState {
        Ref<Collider> a, b;
        bool trigger;
        Vector3 relVelA;  // for a: b's velocity minus a's
    };
    std::map<std::pair<int, int>, PairState> pairs_;
};

}  // namespace engine::physics_detail
