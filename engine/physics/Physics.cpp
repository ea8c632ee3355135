/*
 * Public face of the physics queries and settings, with the work done by the single PhysicsWorld.
 * Queries resolve the trigger option, let the world collect raw hits, put them in a fixed order
 * and convert them to RaycastHit. The list queries share one scratch vector, so its contents last
 * only until the next such query. Settings are read from and written to the world directly.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::PhysicsWorld;

namespace {
bool HitTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::Collide) return true;
    if (q == QueryTriggerInteraction::Ignore) return false;
    // Any other value follows the global setting.
    return PhysicsWorld::Get().queriesHitTriggers;
}

RaycastHit ToHit(const PhysicsWorld::RawHit& r) {
    RaycastHit h;
    h.point = r.point;
    h.normal = r.normal;
    h.distance = r.distance;
    h.collider = r.collider;
    h.triangleIndex = r.triangle;
    return h;
}

void Order(std::vector<PhysicsWorld::RawHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const PhysicsWorld::RawHit& a, const PhysicsWorld::RawHit& b) {
        // Equal distances are ordered by instance id, because neither std::sort nor the order of
        // Bullet's candidates gives ties a fixed order.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

// Reused between queries: the game casts many rays per frame.
std::vector<PhysicsWorld::RawHit>& Scratch() {
    static std::vector<PhysicsWorld::RawHit> v;
    return v;
}

// Sweep results with the start overlaps first (distance 0), then the rest by distance.
std::vector<PhysicsWorld::RawHit>& CapsuleHits(Vector3 p1, Vector3 p2, float radius, Vector3 dir,
                                               float maxDistance, int mask, QueryTriggerInteraction q,
                                               bool withOverlaps) {
    // The returned reference is to the shared scratch vector, so callers must finish with it
    // before another list query runs.
    auto& hits = Scratch();
    std::vector<Collider*> overlapping;
    PhysicsWorld::Get().CapsuleAll(p1, p2, radius, dir, maxDistance, mask, HitTriggers(q), hits, overlapping);
    Order(hits);
    if (withOverlaps) {
        std::sort(overlapping.begin(), overlapping.end(),
                  [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
        std::vector<PhysicsWorld::RawHit> all;
        all.reserve(overlapping.size() + hits.size());
        // A start overlap has no contact point: it reports distance 0, a zero point and a normal
        // against the sweep direction. CapsuleAll has already taken these colliders out of the
        // hits, so none appears twice.
        for (Collider* c : overlapping) all.push_back({c, 0.0f, Vector3::zero(), -dir.normalized(), -1});
        all.insert(all.end(), hits.begin(), hits.end());
        hits.swap(all);
    }
    return hits;
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    // On a miss the caller's hit is left as it was.
    PhysicsWorld::RawHit nearest{};
    if (!PhysicsWorld::Get().RayClosest(origin, direction, maxDistance, layerMask, HitTriggers(q), nearest))
        return false;
    hit = ToHit(nearest);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit h;
    return Raycast(origin, direction, h, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    // Each collider appears at most once, with its nearest hit.
    PhysicsWorld::Get().RayAll(origin, direction, maxDistance, layerMask, HitTriggers(q), hits);
    Order(hits);
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(ToHit(h));
    return out;
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction q) {
    auto& hits = Scratch();
    PhysicsWorld::Get().RayAll(origin, direction, maxDistance, layerMask, HitTriggers(q), hits);
    Order(hits);
    // All hits are gathered and sorted before the cut, so a full buffer keeps the nearest: 5 hits
    // into 3 slots return 3, the closest ones.
    std::size_t n = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = ToHit(hits[i]);
    return static_cast<int>(n);
}

bool Physics::CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int layerMask, QueryTriggerInteraction q) {
    // Colliders the capsule already overlaps at the start are left out here, while the two list
    // versions below report them.
    auto& hits = CapsuleHits(p1, p2, radius, direction, maxDistance, layerMask, q, false);
    if (hits.empty()) return false;
    hit = ToHit(hits.front());
    return true;
}

std::vector<RaycastHit> Physics::CapsuleCastAll(Vector3 p1, Vector3 p2, float radius, Vector3 direction,
                                                float maxDistance, int layerMask, QueryTriggerInteraction q) {
    auto& hits = CapsuleHits(p1, p2, radius, direction, maxDistance, layerMask, q, true);
    std::vector<RaycastHit> out;
    for (auto& h : hits) out.push_back(ToHit(h));
    return out;
}

int Physics::CapsuleCastNonAlloc(Vector3 p1, Vector3 p2, float radius, Vector3 direction,
                                 std::span<RaycastHit> results, float maxDistance, int layerMask,
                                 QueryTriggerInteraction q) {
    // Start overlaps come first, so they take the first slots of a short buffer.
    auto& hits = CapsuleHits(p1, p2, radius, direction, maxDistance, layerMask, q, true);
    std::size_t n = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < n; ++i) results[i] = ToHit(hits[i]);
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) return out;
    btSphereShape sphere(radius);
    PhysicsWorld::Get().Overlap(
        sphere, btTransform(btQuaternion::getIdentity(), {position.x, position.y, position.z}), layerMask,
        HitTriggers(q), out);
    // Sorted by instance id, as an overlap has no distance to sort by.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::setQueriesHitTriggers(bool on) {
    PhysicsWorld::Get().queriesHitTriggers = on;
}
Vector3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::setGravity(Vector3 g) {
    // Read when each body is prepared for a step, so a change takes effect at the next step.
    PhysicsWorld::Get().gravity = g;
}
bool Physics::autoSyncTransforms() {
    return PhysicsWorld::Get().autoSync;
}
void Physics::setAutoSyncTransforms(bool on) {
    // When on, every query syncs first; when off, a query may miss transforms moved after the
    // frame's first sync.
    PhysicsWorld::Get().autoSync = on;
}
void Physics::SyncTransforms() {
    // Makes transform changes visible to queries later in the same frame.
    PhysicsWorld::Get().Sync();
}

}  // namespace engine
