// Scene queries (rays and capsule sweeps) and the settings of the physics world.
//
// Order of all-hits results: by distance from the origin, nearest first; equal distances are ordered by the
// colliders' instance ids, lowest first (the collider made first comes first). A buffer that is too small
// keeps the nearest hits.
#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class Camera;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
    // For mesh colliders, the index of the triangle hit; -1 otherwise.
    int triangleIndex = -1;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

class Physics {
  public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit of a ray. Rays that start inside a collider do not hit that collider; a zero direction
    // hits nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, one per collider, in the order described above.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills the caller's buffer; returns how many entries were written.
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return RaycastNonAlloc(ray.origin, ray.direction, results, maxDistance, layerMask, triggers);
    }

    // A capsule between point1 and point2 swept along the direction. The closest form skips colliders the
    // capsule overlaps where it starts; the all-hits forms report them first, at distance 0 with a zero point
    // and the normal against the sweep.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(
        Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int CapsuleCastNonAlloc(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                   std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask, triggers);
    }
    // Colliders touching or inside the sphere, ordered by instance id.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether queries report trigger colliders when they do not say (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);
    static Vector3 gravity();
    static void setGravity(Vector3 g);
    // Off (default): poses are read from the transforms before each step and before the first query of each
    // frame; a transform moved after that in the same frame is seen after SyncTransforms. On: before every
    // query.
    static bool autoSyncTransforms();
    static void setAutoSyncTransforms(bool on);
    static void SyncTransforms();
};

}  // namespace engine
