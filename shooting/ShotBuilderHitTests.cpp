// The shot builder's ray and sweep tests of a shot's path and of the aim.
#include <algorithm>
#include <cmath>
#include <span>

#include "data/DataService.h"
#include "engine/physics/LayerMask.h"
#include "game/GameRandom.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/ShotBuilder.h"
#include "shooting/WindManager.h"
#include "targets/TargetManager.h"

using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

namespace {

// Puts the nearest hit first, as the loops that use it break off at a blocking target. Squared
// distance gives the same order without a root, and ties keep the order of the cast.
void SortByDistance(std::span<RaycastHit> hits, Vector3 from) {
    std::stable_sort(hits.begin(), hits.end(), [from](const RaycastHit& a, const RaycastHit& b) {
        return (a.point - from).sqrMagnitude() < (b.point - from).sqrMagnitude();
    });
}

// Keeps a target from being listed twice when several of its colliders are hit or a later step
// meets it again.
bool HasResult(const ShootData& shot, int id) {
    for (const auto& r : shot.listResults)
        if (r->id == id) return true;
    return false;
}

// Places the hit within its step by distance: time 0.2, deltaTime 0.1 and a point 3 along a step
// of length 6 give 0.25. A step without length gives its start time, which avoids a division by
// zero.
float HitTime(float time, float deltaTime, Vector3 point, Vector3 prev, float length) {
    return length > 0 ? time + ((point - prev).magnitude() / length) * deltaTime : time;
}

}  // namespace

float ShotBuilder::Random(float lo, float hi) {
    return GameRandom::Get().Range(lo, hi);
}

// The range check keeps the shift within the bits of an int.
bool ShotBuilder::IsEnvLayer(int layer) const {
    const int mask = engine::LayerMask::GetMask({"Ground", "Wall", "Door"});
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// Looks up the target of a hit and records it on the way: mHitMonster follows the latest hit that
// has a collider, and shot.collider keeps the last one that belonged to a target. On null the
// callers skip the hit.
TargetObject* ShotBuilder::StruckTarget(ShootData& shot, const RaycastHit& hit, TargetManager* mgr) {
    engine::Collider* collider = hit.collider.get();
    if (!collider) return nullptr;
    TargetObject* target = mgr ? mgr->foundTarget(shot.round, collider) : nullptr;
    mHitMonster = target != nullptr;
    if (target) shot.collider = collider;
    return target;
}

// Clears the whole buffer first, because GetFinalHitPoint walks all entries without a count and
// would otherwise pick up hits of an earlier cast. The hits stay in the order the cast gave them.
int ShotBuilder::CastBuffer(std::vector<RaycastHit>& buffer, Vector3 start, Vector3 dir, float range) {
    for (auto& h : buffer) h = RaycastHit{};
    return engine::Physics::RaycastNonAlloc(start, dir, std::span<RaycastHit>(buffer), range,
                                            engine::Physics::DefaultRaycastLayers,
                                            QueryTriggerInteraction::Ignore);
}

// Tests one step of the path and lists the targets met, nearest first. True means a target stopped
// the shot, which ends FireRoutine's loop; a target that lets the shot through is listed and the
// walk goes on.
bool ShotBuilder::CheckValidCollision(ShootData& shot, Vector3 currPos, Vector3 prevPos, float time,
                                      float deltaTime) {
    Vector3 segment = currPos - prevPos;
    float length = segment.magnitude();
    Vector3 dir = segment.normalized();
    for (auto& h : hitBuffer) h = RaycastHit{};
    std::span<RaycastHit> buffer(hitBuffer);
    int count = 0;
    if (shot.weaponType == tarnix::data::Shotgun) {
        auto d = tarnix::DataService::instance()->gamePredata();
        const auto& rangeRatio = ShootingHooks::Get().shotgunRangeRatio;
        float ratio = rangeRatio ? rangeRatio() : 1.0f;
        // The radius widens with the distance from the firing point: a range of 0.05 and a ratio
        // of 1.2 at 20 units give 1.2. Without predata it is 0.
        float radius = (d ? d->shotgunrange() : 0.0f) * ratio * (currPos - shot.firePos).magnitude();
        count = engine::Physics::CapsuleCastNonAlloc(prevPos, currPos, radius, dir, buffer, length);
    } else {
        count = engine::Physics::RaycastNonAlloc(prevPos, dir, buffer, length);
    }
    if (count <= 0) return false;
    std::span<RaycastHit> hits = buffer.first(static_cast<std::size_t>(count));
    SortByDistance(hits, prevPos);

    TargetManager* mgr = targets();
    bool penetrate = Shooter::curWeapon().ispenetrate();
    bool stopped = false;
    for (const RaycastHit& hit : hits) {
        TargetObject* target = StruckTarget(shot, hit, mgr);
        // A collider that belongs to no target does not stop the step; the path's end point was
        // chosen before the steps began.
        if (!target) continue;
        engine::Collider* collider = hit.collider.get();
        float hitTime = HitTime(time, deltaTime, hit.point, prevPos, length);
        if (auto* ctrl = target->targetCtrl()) {
            if (HasResult(shot, target->ID())) continue;
            shot.listResults.push_back(ShootResult::GetData(target->ID(), dir, hit.point, hitTime, -1,
                                                            ctrl->GetScore(collider), collider,
                                                            shot.hitDamage, false));
            shot.shortDis = target->distanceLimist();
            // A penetrating weapon goes on through a controller target that would stop other
            // shots.
            if (target->IsStopArrowMoving() && !penetrate) {
                stopped = true;
                break;
            }
            shot.containPenetrative = true;
        } else if (collider->CompareTag("target")) {
            if (HasResult(shot, target->ID())) continue;
            int index = target->getScoreIndex(collider);
            shot.listResults.push_back(ShootResult::GetData(target->ID(), hit.normal, hit.point, hitTime,
                                                            index, target->getScore(index), collider,
                                                            shot.hitDamage, false));
            shot.shortDis = target->distanceLimist();
            // The weapon's penetration is not asked here: a blocking target without a controller
            // stops any shot.
            if (target->IsStopArrowMoving()) {
                stopped = true;
                break;
            }
            shot.containPenetrative = true;
        } else if (collider->gameObject().layer() == engine::LayerMask::NameToLayer("Ground")) {
            shot.containUnPenetrative = true;
        }
    }
    if (stopped) shot.containUnPenetrative = true;
    shot.anaylise(mgr);
    return stopped;
}

// Draws radius and angle separately: r = 2 with a = PI / 2 gives (0, 2).
Vector2 ShotBuilder::GetCirclePoint(float minRadius, float maxRadius) {
    float r = Random(minRadius, maxRadius);
    float a = Random(0.0f, 2.0f * engine::Mathf::PI);
    return Vector2(r * std::cos(a), r * std::sin(a));
}

// Scatters points over rings round the ray point: counts {4, 8} with radii {0.1, 0.3} put 4 points
// within 0.1 and 8 between 0.1 and 0.3. All share the centre's z. partRadius needs at least as
// many entries as perPartCount.
std::vector<Vector3> ShotBuilder::RandomLaunchPoint() {
    Vector3 centre =
        owner_.m_transRayPoint ? owner_.m_transRayPoint->position() : owner_.transform().position();
    std::vector<Vector3> points;
    points.reserve(24);
    for (std::size_t k = 0; k < perPartCount.size(); ++k) {
        float inner = k == 0 ? 0.0f : partRadius[k - 1];
        for (int i = 0; i < perPartCount[k]; ++i) {
            Vector2 p = GetCirclePoint(inner, partRadius[k]);
            points.push_back(Vector3(centre.x + p.x, centre.y + p.y, centre.z));
        }
    }
    return points;
}

// Sends one ray per pellet from prevPos through a random launch point. FireRoutine runs it with a
// single step, so the scatter is drawn once per shot. True means at least one pellet was stopped;
// the others are still tested.
bool ShotBuilder::CheckValidCollisionByMultipleBullets(ShootData& shot, Vector3 currPos, Vector3 prevPos,
                                                       float time, float deltaTime) {
    float length = (currPos - prevPos).magnitude();
    TargetManager* mgr = targets();
    bool stopped = false;
    for (const Vector3& launch : RandomLaunchPoint()) {
        Vector3 dir = launch - prevPos;
        for (auto& h : hitBuffer) h = RaycastHit{};
        std::span<RaycastHit> buffer(hitBuffer);
        int count = engine::Physics::RaycastNonAlloc(prevPos, dir, buffer, length);
        if (count <= 0) continue;
        std::span<RaycastHit> hits = buffer.first(static_cast<std::size_t>(count));
        SortByDistance(hits, prevPos);
        for (const RaycastHit& hit : hits) {
            TargetObject* target = StruckTarget(shot, hit, mgr);
            if (!target) continue;
            engine::Collider* collider = hit.collider.get();
            auto* ctrl = target->targetCtrl();
            if (!ctrl) continue;
            // With no HasResult test, a target can be listed for each pellet that hits it, each
            // time with the damage share FireRoutine worked out.
            shot.listResults.push_back(ShootResult::GetData(
                target->ID(), dir, hit.point, HitTime(time, deltaTime, hit.point, prevPos, length), -1,
                ctrl->GetScore(collider), collider, shot.hitDamage, false));
            shot.shortDis = target->distanceLimist();
            if (target->IsStopArrowMoving()) {
                stopped = true;
                shot.containUnPenetrative = true;
                break;
            }
            shot.containPenetrative = true;
        }
    }
    shot.anaylise(mgr);
    return stopped;
}

// Casts a straight ray and one bent by the wind, and returns both end points. Tag and layer come
// from the wind ray when it hits, else from the straight one; hited needs both to hit.
ShotBuilder::ShootResult_Raycast ShotBuilder::roughlyGetTarget(Vector3 fireStartPos, Vector3 dir) {
    ShootResult_Raycast sr;
    float range = weaponType() == tarnix::data::Shotgun ? 1000.0f : 300.0f;
    Vector3 straight = dir.normalized();
    RaycastHit hit;
    bool first =
        engine::Physics::Raycast(fireStartPos, straight, hit, range, engine::Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore);
    if (first) {
        sr.result_nowind = hit.point;
        sr.tag = hit.collider ? hit.collider->tag() : std::string();
        sr.layer = hit.collider ? hit.collider->gameObject().layer() : 0;
    } else {
        // A miss aims at the far end of the range, not at the world's origin.
        sr.result_nowind = fireStartPos + straight * range;
    }
    Vector3 wind = WindManager::Instance().realWind();
    // Wind is added before normalizing, so the length of dir matters: a wind of 0.1 across a dir
    // of length 1 turns the ray by about 5.7 degrees, across length 2 by about 2.9.
    Vector3 windy = (wind.sqrMagnitude() > 0 ? dir + wind : dir).normalized();
    bool second =
        engine::Physics::Raycast(fireStartPos, windy, hit, range, engine::Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore);
    if (second) {
        sr.result_wind = hit.point;
        sr.tag = hit.collider ? hit.collider->tag() : std::string();
        sr.layer = hit.collider ? hit.collider->gameObject().layer() : 0;
    } else {
        sr.result_wind = fireStartPos + windy * range;
    }
    sr.hited = first && second;
    return sr;
}

// Picks the aim test by the weapon's operating mode; a mode other than these two casts no ray.
// Interactive collision is off meanwhile, so no branch may return before it is switched back on.
ShotBuilder::ShootResult_Raycast ShotBuilder::CheckHitResult(bool isInteractive, Vector3 fireStartPos,
                                                             Vector3 dir) {
    ShootResult_Raycast sr;
    TargetManager* mgr = targets();
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), false);
    Vector3 n = dir.normalized();
    const float range = 1000.0f;
    const auto& w = Shooter::curWeapon();
    if (w.operatingmode() == tarnix::data::EndTouchToShoot) {
        CastBuffer(detectorBuffer, fireStartPos, n, range);
        GetFinalHitPoint(fireStartPos, n, range, sr);
        // Set whether or not a target is in line. With no Ground, Wall or Door hit the end point
        // keeps its default, and FireRoutine replaces a zero one with a point at range 1000.
        sr.hited = true;
    } else if (w.operatingmode() == tarnix::data::CollisionToShoot) {
        sr.hited = w.ispenetrate() ? CheckCollisionOnPenetrate(fireStartPos, n, range, sr)
                                   : CheckCollision(fireStartPos, n, range, sr);
    }
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), true);
    return sr;
}

// Judges the first collider on the ray alone, so anything in front of a target hides it. The end
// point lies on the target itself.
bool ShotBuilder::CheckCollision(Vector3 start, Vector3 dir, float range, ShootResult_Raycast& sr) {
    RaycastHit hit;
    if (!engine::Physics::Raycast(start, dir, hit, range, engine::Physics::DefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore))
        return false;
    TargetManager* mgr = targets();
    TargetObject* target = mgr ? mgr->foundTarget(Round(), hit.collider.get()) : nullptr;
    if (!target) return false;
    if (!target->targetCtrl() && !hit.collider->CompareTag("target")) return false;
    sr.result_nowind = hit.point;
    sr.tag = hit.collider->tag();
    sr.layer = hit.collider->gameObject().layer();
    return true;
}

// A controller target anywhere among the hits is enough, whatever lies before it. The end point is
// the surface GetFinalHitPoint finds, not the target, so the shot can run on through it.
bool ShotBuilder::CheckCollisionOnPenetrate(Vector3 start, Vector3 dir, float range,
                                            ShootResult_Raycast& sr) {
    int count = CastBuffer(detectorBuffer, start, dir, range);
    if (count <= 0) return false;
    TargetManager* mgr = targets();
    for (int i = 0; i < count; ++i) {
        engine::Collider* c = detectorBuffer[static_cast<std::size_t>(i)].collider.get();
        TargetObject* target = mgr && c ? mgr->foundTarget(Round(), c) : nullptr;
        if (target && target->targetCtrl()) {
            GetFinalHitPoint(start, dir, range, sr);
            return true;
        }
    }
    return false;
}

// Works from the hits already in detectorBuffer, not from its parameters, so CastBuffer must come
// first. Takes the first Ground, Wall or Door hit in buffer order and leaves sr alone when there
// is none.
void ShotBuilder::GetFinalHitPoint(Vector3 /*start*/, Vector3 /*dir*/, float /*range*/,
                                   ShootResult_Raycast& sr) {
    for (const RaycastHit& hit : detectorBuffer) {
        if (!hit.collider) continue;
        int layer = hit.collider->gameObject().layer();
        if (!IsEnvLayer(layer)) continue;
        sr.layer = layer;
        sr.result_nowind = hit.point;
        return;
    }
}

// Asks whether the first collider on the ray is a target with a controller or the "target" tag,
// whatever the weapon's operating mode. If not, the result keeps its defaults.
ShotBuilder::ShootResult_Raycast ShotBuilder::CheckHitTarget(bool isInteractive, Vector3 fireStartPos,
                                                             Vector3 dir) {
    ShootResult_Raycast sr;
    TargetManager* mgr = targets();
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), false);
    float range = weaponType() == tarnix::data::Riflt ? 300.0f : 1000.0f;
    RaycastHit hit;
    if (engine::Physics::Raycast(fireStartPos, dir.normalized(), hit, range,
                                 engine::Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)) {
        TargetObject* target = mgr ? mgr->foundTarget(Round(), hit.collider.get()) : nullptr;
        if (target && (target->targetCtrl() || hit.collider->CompareTag("target"))) {
            sr.hited = true;
            sr.result_nowind = hit.point;
            sr.tag = hit.collider->tag();
            sr.layer = hit.collider->gameObject().layer();
        }
    }
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), true);
    return sr;
}

// Looks through all buffered hits, so a controller target behind something else still counts,
// unlike in CheckHitTarget. The tag comes from the target, the end point and layer from the
// surroundings.
ShotBuilder::ShootResult_Raycast ShotBuilder::CheckHitTargetCrossbow(bool isInteractive, Vector3 fireStartPos,
                                                                     Vector3 dir) {
    ShootResult_Raycast sr;
    TargetManager* mgr = targets();
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), false);
    float range = weaponType() == tarnix::data::Riflt ? 300.0f : 1000.0f;
    int count = CastBuffer(detectorBuffer, fireStartPos, dir.normalized(), range);
    for (int i = 0; i < count; ++i) {
        const RaycastHit& hit = detectorBuffer[static_cast<std::size_t>(i)];
        TargetObject* target = mgr && hit.collider ? mgr->foundTarget(Round(), hit.collider.get()) : nullptr;
        if (!target || !target->targetCtrl()) continue;
        sr.hited = true;
        sr.tag = hit.collider->tag();
        // Runs on without a break, so the last Ground, Wall or Door entry in the buffer gives the
        // end point.
        for (int j = 0; j < count; ++j) {
            const RaycastHit& env = detectorBuffer[static_cast<std::size_t>(j)];
            if (!env.collider || !IsEnvLayer(env.collider->gameObject().layer())) continue;
            sr.result_nowind = env.point;
            sr.layer = env.collider->gameObject().layer();
        }
        break;
    }
    if (isInteractive && mgr) mgr->roundInteractiveCollision(Round(), true);
    return sr;
}
