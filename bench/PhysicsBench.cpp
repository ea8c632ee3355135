// Ray casts of 64 projectiles against 512 colliders per frame (some of them parts of rigid bodies), with
// colliders moved, added and removed between frames: through the physics world, against Bullet's own
// all-hits ray test over the same world. The physics world's hit lists must equal those of a brute-force
// loop of exact ray-versus-shape tests over every pair; the check runs before timing and a mismatch fails
// the benchmark.
//
// And a frame of 256 bodies with a collider added and one removed, against the same frame without.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Ratio.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kColliders = 512;
constexpr int kRays = 64;
constexpr int kBuffer = 30;
constexpr float kRange = 250.0f;

struct Shape {
    enum Kind { Box, Sphere, Capsule } kind;
    Collider* collider;
    Vector3 half;   // box
    float radius;   // sphere, capsule
    float segment;  // capsule: half length of the inner segment along local y
};

struct Scene {
    std::vector<Shape> shapes;
    std::vector<Ray> rays;
    std::vector<Transform*> movers;  // moved a little every frame
    std::vector<Vector3> home;
    GameObject* spare = nullptr;  // a collider made and removed every frame, away from the rays
    int frame = 0;

    // Between two frames: colliders move, one is added and one removed; then the world syncs.
    void Churn() {
        ++frame;
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->setPosition(home[i] + Vector3{0, (frame % 2) * 0.25f, 0});
        if (spare) DestroyImmediate(spare);
        spare = GameObject::Create("spare");
        spare->transform().setPosition({1000.0f + static_cast<float>(frame % 7), 0, 0});
        spare->AddComponent<SphereCollider>()->setRadius(1);
        Physics::SyncTransforms();
    }
};

// A fresh world for each benchmark: the others reset the engine.
Scene BuildScene() {
    Application::Reset();
    Scene sc;
    {
        Random::InitState(2024);
        for (int i = 0; i < kColliders; ++i) {
            auto* g = GameObject::Create("target");
            g->transform().setPosition(
                {Random::Range(-40.0f, 40.0f), Random::Range(-40.0f, 40.0f), Random::Range(10.0f, 200.0f)});
            g->transform().setRotation(Quaternion::Euler(
                Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)));
            switch (i % 3) {
                case 0: {
                    auto* b = g->AddComponent<BoxCollider>();
                    Vector3 size{Random::Range(0.5f, 4.0f), Random::Range(0.5f, 4.0f),
                                 Random::Range(0.5f, 4.0f)};
                    b->setSize(size);
                    sc.shapes.push_back({Shape::Box, b, size * 0.5f, 0, 0});
                    break;
                }
                case 1: {
                    auto* sp = g->AddComponent<SphereCollider>();
                    float r = Random::Range(0.5f, 2.5f);
                    sp->setRadius(r);
                    sc.shapes.push_back({Shape::Sphere, sp, {}, r, 0});
                    break;
                }
                default: {
                    auto* c = g->AddComponent<CapsuleCollider>();
                    float r = Random::Range(0.3f, 1.5f), h = Random::Range(2.0f * r + 0.5f, 8.0f);
                    c->setRadius(r);
                    c->setHeight(h);
                    sc.shapes.push_back({Shape::Capsule, c, {}, r, h * 0.5f - r});
                    break;
                }
            }
        }
        for (int i = 0; i < kRays; ++i) {
            Vector3 o{Random::Range(-40.0f, 40.0f), Random::Range(-40.0f, 40.0f), 0};
            Vector3 d{Random::Range(-0.1f, 0.1f), Random::Range(-0.1f, 0.1f), 1};
            sc.rays.emplace_back(o, d);
        }
        // Every 16th target is a kinematic body, every 32nd moves.
        for (int i = 0; i < kColliders; i += 16) {
            auto* body =
                sc.shapes[static_cast<std::size_t>(i)].collider->gameObject().AddComponent<Rigidbody>();
            body->setIsKinematic(true);
        }
        for (int i = 8; i < kColliders; i += 32) {
            Transform& t = sc.shapes[static_cast<std::size_t>(i)].collider->transform();
            sc.movers.push_back(&t);
            sc.home.push_back(t.position());
        }
    }
    return sc;
}

// Entry distance of a ray into a shape in the shape's local space; negative for a miss or a start inside.
float RayBox(Vector3 o, Vector3 d, Vector3 h) {
    if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z) return -1;
    float tmin = 0, tmax = kRange;
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, hh[3] = {h.x, h.y, h.z};
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(dd[a]) < 1e-12f) {
            if (std::fabs(oo[a]) > hh[a]) return -1;
            continue;
        }
        float t1 = (-hh[a] - oo[a]) / dd[a], t2 = (hh[a] - oo[a]) / dd[a];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return -1;
    }
    return tmin;
}

float RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    Vector3 oc = o - c;
    float c2 = Vector3::Dot(oc, oc) - r * r;
    if (c2 < 0) return -1;
    float b = Vector3::Dot(oc, d);
    float disc = b * b - c2;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
}

// Capsule along local y, inner segment [-s, s]: the points within r of the segment. Written from the distance
// to the segment alone: along the ray that distance is convex, so its least value is found by golden-section
// search, and the entry is where it first falls to r, found by bisection before that least point.
float SegmentDistance(Vector3 p, float s) {
    Vector3 q{0, std::clamp(p.y, -s, s), 0};
    return (p - q).magnitude();
}
float RayCapsule(Vector3 o, Vector3 d, float s, float r) {
    auto f = [&](float t) { return SegmentDistance(o + d * t, s); };
    if (f(0) < r) return -1;
    // Most rays pass far off: none that misses the sphere around the whole capsule can touch it.
    float along = -Vector3::Dot(o, d);
    if (along < 0 ? o.magnitude() > s + r : (o + d * along).magnitude() > s + r) return -1;
    const float phi = 0.5f * (std::sqrt(5.0f) - 1);
    float lo = 0, hi = kRange;
    for (int i = 0; i < 50; ++i) {
        float a = hi - phi * (hi - lo), b = lo + phi * (hi - lo);
        if (f(a) <= f(b))
            hi = b;
        else
            lo = a;
    }
    float nearest = 0.5f * (lo + hi);
    if (f(nearest) > r) return -1;
    float out = 0, in = nearest;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (out + in);
        (f(mid) > r ? out : in) = mid;
    }
    return in;
}

struct Pose {
    Vector3 position;
    Quaternion inverse;
};

struct BruteHit {
    const Collider* collider;
    float distance;
};

int BruteForce(const Scene& sc, const std::vector<Pose>& poses, const Ray& ray, BruteHit* out) {
    static std::vector<BruteHit> hits;
    hits.clear();
    for (std::size_t i = 0; i < sc.shapes.size(); ++i) {
        const Shape& s = sc.shapes[i];
        const Pose& p = poses[i];
        float t;
        if (s.kind == Shape::Sphere) {
            t = RaySphere(ray.origin, ray.direction, p.position, s.radius);
        } else {
            Vector3 o = p.inverse * (ray.origin - p.position), d = p.inverse * ray.direction;
            t = s.kind == Shape::Box ? RayBox(o, d, s.half) : RayCapsule(o, d, s.segment, s.radius);
        }
        if (t >= 0 && t <= kRange) hits.push_back({s.collider, t});
    }
    std::sort(hits.begin(), hits.end(), [](const BruteHit& a, const BruteHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    int n = std::min<int>(static_cast<int>(hits.size()), kBuffer);
    std::copy_n(hits.begin(), n, out);
    return n;
}

std::vector<Pose> ReadPoses(const Scene& sc) {
    std::vector<Pose> poses;
    poses.reserve(sc.shapes.size());
    for (const auto& s : sc.shapes)
        poses.push_back(
            {s.collider->transform().position(), Quaternion::Inverse(s.collider->transform().rotation())});
    return poses;
}

// Number of rays whose hit lists differ between the two ways.
int Mismatches(const Scene& sc) {
    Physics::SyncTransforms();
    auto poses = ReadPoses(sc);
    int bad = 0;
    RaycastHit hits[kBuffer];
    BruteHit brute[kBuffer];
    for (const Ray& r : sc.rays) {
        int n = Physics::RaycastNonAlloc(r.origin, r.direction, hits, kRange);
        int m = BruteForce(sc, poses, r, brute);
        bool same = n == m;
        for (int i = 0; same && i < n; ++i)
            // Same colliders in the same order; distances agree to float precision (a ray nearly tangent to a
            // round shape amplifies the rounding of poses far from the origin).
            same = hits[i].collider.get() == brute[i].collider &&
                   std::fabs(hits[i].distance - brute[i].distance) < 5e-2f;
        if (!same) ++bad;
    }
    return bad;
}

void BM_PhysicsRaycasts64x512(benchmark::State& state) {
    Scene sc = BuildScene();
    // Equal hits at rest and after some frames of moves, additions and removals.
    int bad = Mismatches(sc);
    for (int i = 0; i < 3; ++i) sc.Churn();
    bad += Mismatches(sc);
    if (bad) {
        state.SkipWithError("the physics world and the brute-force loop disagree");
        return;
    }
    RaycastHit hits[kBuffer];
    long total = 0;
    for (auto _ : state) {
        sc.Churn();
        for (const Ray& r : sc.rays) total += Physics::RaycastNonAlloc(r.origin, r.direction, hits, kRange);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits/frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_PhysicsRaycasts64x512)->Name("Raycasts64x512/subject")->Unit(benchmark::kMicrosecond);

// Bullet's own query for every hit along each ray, over the same world after the same changes.
void BM_BulletRaycasts64x512(benchmark::State& state) {
    Scene sc = BuildScene();
    btCollisionWorld& world = physics_detail::PhysicsWorld::Get().native();
    long total = 0;
    for (auto _ : state) {
        sc.Churn();
        for (const Ray& r : sc.rays) {
            Vector3 d = r.direction.normalized(), to = r.origin + d * kRange;
            btVector3 from(r.origin.x, r.origin.y, r.origin.z), end(to.x, to.y, to.z);
            btCollisionWorld::AllHitsRayResultCallback cb(from, end);
            world.rayTest(from, end, cb);
            total += cb.m_collisionObjects.size();
        }
    }
    state.counters["hits/frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_BulletRaycasts64x512)->Name("Raycasts64x512/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("Raycasts64x512", 0.8);

// The brute-force loop, for scale (no target).
void BM_BruteForceRaycasts64x512(benchmark::State& state) {
    Scene sc = BuildScene();
    BruteHit brute[kBuffer];
    long total = 0;
    for (auto _ : state) {
        auto poses = ReadPoses(sc);  // the loop's own pose read, once a frame
        for (const Ray& r : sc.rays) total += BruteForce(sc, poses, r, brute);
        benchmark::DoNotOptimize(brute);
    }
    state.counters["hits/frame"] = static_cast<double>(total) / static_cast<double>(state.iterations());
    Application::Reset();
}
BENCHMARK(BM_BruteForceRaycasts64x512)->Name("BruteForceRaycasts64x512")->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- a body changing its colliders

constexpr int kBodies = 256;

void BodyFrame(benchmark::State& state, bool churn) {
    Application::Reset();
    Time::setFixedDeltaTime(0.02f);
    std::vector<GameObject*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        auto* g = GameObject::Create("body");
        g->transform().setPosition({static_cast<float>(i % 16) * 3.0f, 0, static_cast<float>(i / 16) * 3.0f});
        auto* r = g->AddComponent<Rigidbody>();
        r->setUseGravity(false);
        r->setVelocity({0.1f, 0, 0});
        g->AddComponent<SphereCollider>()->setRadius(0.5f);
        bodies.push_back(g);
    }
    Application::Step(0.02f);
    Collider* added = nullptr;
    std::size_t next = 0;
    for (auto _ : state) {
        if (churn) {
            // One body gains a part and the one that gained last frame loses it.
            if (added) Destroy(added);
            added = bodies[next++ % bodies.size()]->AddComponent<BoxCollider>();
        }
        Application::Step(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * kBodies);
    Application::Reset();
}
void ColliderChurn_subject(benchmark::State& state) {
    BodyFrame(state, true);
}
void ColliderChurn_baseline(benchmark::State& state) {
    BodyFrame(state, false);
}
BENCHMARK(ColliderChurn_subject)->Name("ColliderChurn/subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(ColliderChurn_baseline)->Name("ColliderChurn/baseline")->Unit(benchmark::kMicrosecond);
SKARNWELL_RATIO_TARGET("ColliderChurn", 1.3);

}  // namespace
