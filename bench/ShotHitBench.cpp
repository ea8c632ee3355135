// One shot's hit tests against a small field: a rifle's 50 ray segments, a shotgun's 50 capsule sweeps and a
// pellet spray of 24 rays through the shooter, and the same work through a brute-force loop over every
// collider. The rays use each collider's own ray test; the sweeps measure, from the geometry alone, how close
// each box comes to the swept segment. Both must find the same targets (the rays in the same order); the
// check runs before timing and a mismatch fails the benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "Ratio.h"
#include "data/DataHooks.h"
#include "data/DesignData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "frame/util/random/NetRandom.h"
#include "game/GameRandom.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "targets/TargetManager.h"

using namespace engine;

namespace {

constexpr int kSegments = 50;
constexpr float kEnd = 120.0f;
// The shotgun's sweep radius per unit of distance from the muzzle.
constexpr float kSpread = 0.02f;

struct Field {
    TargetManager targets;
    std::vector<Collider*> colliders;
    Shooter* shooter = nullptr;
    std::vector<Vector3> pellets;
    std::shared_ptr<tarnix::DesignData> design = tarnix::DesignData::FromRoot({});
    tarnix::data::GamePredata& root = design->root();

    Field() {
        Application::Reset();
        Physics::setAutoSyncTransforms(false);
        TargetManager::SetInstance(&targets);
        (*root.mutable_weapons())[1].set_id(1);
        root.set_shotgunrange(kSpread);
        ShootingHooks::Get().shotgunRangeRatio = [] { return 1.0f; };
        tarnix::DataHooks::Get().designData = [this] { return design; };
        ShootingHooks::Get().weaponInUse = [] { return 1; };
        Shooter::ClearCurWeapon();
        // Twelve passable targets on the line of fire and forty colliders around it.
        for (int i = 0; i < 12; ++i) {
            GameObject* g = GameObject::Create("target");
            auto* ctrl = g->AddComponent<tarnix::TargetController>();
            GameObject* body = GameObject::Create("body", &g->transform());
            body->transform().setPosition({(i % 3 - 1) * 0.1f, 0, 8.0f + i * 8});
            auto* box = body->AddComponent<BoxCollider>();
            box->setSize({1.5f, 1.5f, 0.3f});
            ctrl->AddEntity(box, i);
            colliders.push_back(box);
            targets.Add(0, std::make_shared<TargetObject>(g, 4));
        }
        // Six beside the line, 1.5 from it: only the far sweeps, whose radius has grown past that, reach
        // them.
        for (int i = 0; i < 6; ++i) {
            GameObject* g = GameObject::Create("beside");
            auto* ctrl = g->AddComponent<tarnix::TargetController>();
            GameObject* body = GameObject::Create("body", &g->transform());
            body->transform().setPosition({2.0f, 0, 20.0f + i * 16});
            auto* box = body->AddComponent<BoxCollider>();
            box->setSize({1, 1, 1});
            ctrl->AddEntity(box, i);
            colliders.push_back(box);
            targets.Add(0, std::make_shared<TargetObject>(g, 4));
        }
        for (int i = 0; i < 40; ++i) {
            GameObject* g = GameObject::Create("scenery");
            g->transform().setPosition({(i % 2 ? 4.0f : -4.0f) + i * 0.1f, (i % 5) - 2.0f, 3.0f * i});
            auto* box = g->AddComponent<BoxCollider>();
            box->setSize({2, 2, 2});
            colliders.push_back(box);
        }
        GameObject* s = GameObject::Create("shooter");
        shooter = s->AddComponent<Shooter>();
        shooter->mCurPlayer = std::make_shared<PlayerInfo>();
        NetRandom rng(5);
        GameRandom::Get().real = [rng](float lo, float hi) mutable {
            return lo + (hi - lo) * rng.NextSingle();
        };
        GameObject* rayPoint = GameObject::Create("ray_point");
        rayPoint->transform().setPosition({0, 0, 1});
        shooter->m_transRayPoint = &rayPoint->transform();
        pellets = shooter->shotBuilder.RandomLaunchPoint();
        Physics::SyncTransforms();
    }
    ~Field() {
        TargetManager::SetInstance(nullptr);
        tarnix::DataHooks::Get().designData = nullptr;
        Shooter::ClearCurWeapon();
        Application::Reset();
    }

    // The rifle's segments and one pellet spray through the shooter; the target ids of the results.
    std::vector<int> Subject() {
        auto shot = ShootData::GetData({}, {0, 0, kEnd}, {0, 0, kEnd}, {}, 1, EnvMaterials::None,
                                       HitObjectType::None, 0);
        Vector3 prev;
        for (int i = 1; i <= kSegments; ++i) {
            Vector3 pos(0, 0, kEnd * i / kSegments);
            shooter->shotBuilder.CheckValidCollision(*shot, pos, prev, 0, 0.02f);
            prev = pos;
        }
        std::vector<int> ids;
        for (auto& r : shot->listResults) ids.push_back(r->id);
        // The pellet test draws its own spray; its results count per pellet.
        auto spray = ShootData::GetData({}, {0, 0, kEnd}, {0, 0, kEnd}, {}, 1, EnvMaterials::None,
                                        HitObjectType::None, 0);
        PelletRays(*spray);
        for (auto& r : spray->listResults) ids.push_back(r->id);
        return ids;
    }

    // The shotgun's sweeps through the shooter; the target ids, in id order.
    std::vector<int> SubjectSweep() {
        auto shot = ShootData::GetData({}, {0, 0, kEnd}, {0, 0, kEnd}, {}, 1, EnvMaterials::None,
                                       HitObjectType::None, 0);
        shot->weaponType = tarnix::data::Shotgun;
        Vector3 prev;
        for (int i = 1; i <= kSegments; ++i) {
            Vector3 pos(0, 0, kEnd * i / kSegments);
            shooter->shotBuilder.CheckValidCollision(*shot, pos, prev, 0, 0.02f);
            prev = pos;
        }
        std::vector<int> ids;
        for (auto& r : shot->listResults) ids.push_back(r->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    void PelletRays(ShootData& spray) {
        float length = kEnd;
        for (const Vector3& p : pellets) {
            for (auto& h : shooter->shotBuilder.hitBuffer) h = RaycastHit{};
            std::span<RaycastHit> buffer(shooter->shotBuilder.hitBuffer);
            int n = Physics::RaycastNonAlloc({}, p, buffer, length);
            std::span<RaycastHit> hits = buffer.first(static_cast<std::size_t>(std::max(n, 0)));
            std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
                return a.point.sqrMagnitude() < b.point.sqrMagnitude();
            });
            for (auto& h : hits)
                if (TargetObject* t = targets.foundTarget(0, h.collider.get()))
                    spray.listResults.push_back(
                        ShootResult::GetData(t->ID(), p, h.point, 0, -1, 0, nullptr, 0, false));
        }
    }

    // The same rays against every collider one by one, with the same walk.
    std::vector<int> Baseline() {
        std::vector<int> ids;
        std::vector<std::pair<float, Collider*>> hits;
        auto walk = [&](Vector3 origin, Vector3 dir, float length, bool dedupe) {
            hits.clear();
            Ray ray(origin, dir.normalized());
            for (Collider* c : colliders) {
                RaycastHit h;
                if (c->Raycast(ray, h, length)) hits.emplace_back((h.point - origin).sqrMagnitude(), c);
            }
            std::stable_sort(hits.begin(), hits.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& [d, c] : hits) {
                TargetObject* t = targets.foundTarget(0, c);
                if (!t) continue;
                if (dedupe && std::find(ids.begin(), ids.end(), t->ID()) != ids.end()) continue;
                ids.push_back(t->ID());
            }
        };
        Vector3 prev;
        for (int i = 1; i <= kSegments; ++i) {
            Vector3 pos(0, 0, kEnd * i / kSegments);
            walk(prev, pos - prev, (pos - prev).magnitude(), true);
            prev = pos;
        }
        for (const Vector3& p : pellets) walk({}, p, kEnd, false);
        return ids;
    }
};

// How far a box collider's exact shape is from a point: the point in the box's frame, clamped into the box.
float BoxDistance(const BoxCollider& box, Vector3 p) {
    const Transform& t = box.transform();
    Vector3 local = t.InverseTransformPoint(p) - box.center();
    Vector3 half = box.size() * 0.5f;
    Vector3 inside(std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                   std::clamp(local.z, -half.z, half.z));
    return (t.TransformPoint(inside + box.center()) - p).magnitude();
}

// The distance from a point to the segment a..b.
float PointSegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float t = std::clamp(Vector3::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-12f), 0.0f, 1.0f);
    return (a + ab * t - p).magnitude();
}

// The least distance from the segment a..b to the box. The distance to a convex shape is convex along the
// segment, so a golden-section search over the segment finds its minimum.
float SegmentBoxDistance(const BoxCollider& box, Vector3 a, Vector3 b) {
    const float g = 0.618034f;
    float lo = 0, hi = 1;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = BoxDistance(box, a + (b - a) * x1), f2 = BoxDistance(box, a + (b - a) * x2);
    for (int i = 0; i < 40; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = BoxDistance(box, a + (b - a) * x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = BoxDistance(box, a + (b - a) * x2);
        }
    }
    return std::min({f1, f2, BoxDistance(box, a), BoxDistance(box, b)});
}

// The sweeps by hand: a capsule from prev to cur moved on by the segment's length covers every point within
// the radius of the segment prev .. cur + (cur - prev).
std::vector<int> BaselineSweep(Field& f) {
    std::vector<int> ids;
    Vector3 prev;
    for (int i = 1; i <= kSegments; ++i) {
        Vector3 pos(0, 0, kEnd * i / kSegments);
        float radius = kSpread * pos.magnitude();
        Vector3 end = pos + (pos - prev);
        for (Collider* c : f.colliders) {
            auto* box = dynamic_cast<BoxCollider*>(c);
            if (!box) continue;
            // The box lies inside the sphere round its centre through its corners: farther than that
            // sphere's radius, it cannot be within reach.
            Vector3 scale = box->transform().lossyScale();
            float reach = (box->size() * 0.5f).magnitude() *
                          std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            Vector3 centre = box->transform().TransformPoint(box->center());
            if (PointSegmentDistance(centre, prev, end) > radius + reach) continue;
            if (SegmentBoxDistance(*box, prev, end) > radius) continue;
            TargetObject* t = f.targets.foundTarget(0, c);
            if (t && std::find(ids.begin(), ids.end(), t->ID()) == ids.end()) ids.push_back(t->ID());
        }
        prev = pos;
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void ShotHits_Subject(benchmark::State& state) {
    Field f;
    if (f.Subject() != f.Baseline() || f.Subject().empty()) {
        state.SkipWithError("the shooter's hit list differs from the brute-force loop");
        return;
    }
    // Every line target and the two far ones beside the line, and no nearer one beside it.
    std::vector<int> sweep = f.SubjectSweep();
    if (sweep != BaselineSweep(f) || sweep.size() != 14) {
        state.SkipWithError("the shooter's sweep hits differ from the brute-force sweep");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.Subject());
        benchmark::DoNotOptimize(f.SubjectSweep());
    }
}

void ShotHits_Baseline(benchmark::State& state) {
    Field f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.Baseline());
        benchmark::DoNotOptimize(BaselineSweep(f));
    }
}

}  // namespace

BENCHMARK(ShotHits_Subject)->Name("ShotHits/subject");
BENCHMARK(ShotHits_Baseline)->Name("ShotHits/baseline");
SKARNWELL_RATIO_TARGET("ShotHits", 0.32);
