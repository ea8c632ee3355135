/*
 * Builds the records of a shot and its hits and answers questions about them. A ShootData carries
 * the flight and a list of ShootResult entries in the order they were added; the last one counts
 * as the final hit. The queries resolve each entry to a target of the shot's round through the
 * TargetManager, and without a manager they report nothing found.
 */
#include "shooting/ShootData.h"

#include "engine/Transform.h"
#include "frame/ShootDataHooks.h"
#include "targets/ExplodingFruit.h"
#include "targets/TargetManager.h"

std::shared_ptr<ShootResult> ShootResult::GetData(int targetId, engine::Vector3 hitNormal,
                                                  engine::Vector3 hitRealPos, float hitTime,
                                                  int hitScoreIndex, int score, engine::Collider* collider,
                                                  int hitDamage, bool isDodge) {
    auto r = std::make_shared<ShootResult>();
    r->id = targetId;
    r->hitNormal = hitNormal;
    r->hitRealPos = hitRealPos;
    r->hitTime = hitTime;
    r->hitScoreIndex = hitScoreIndex;
    r->hitScore = score;
    r->hitCollider = collider;
    r->hitDamage = hitDamage;
    r->isDodge = isDodge;
    // The hit point is also kept in the collider's local space, where it stays valid when the
    // target moves. Without a collider hitRelPos keeps its default.
    if (collider) r->hitRelPos = collider->transform().InverseTransformPoint(hitRealPos);
    return r;
}

std::shared_ptr<ShootData> ShootData::GetData(engine::Vector3 firePos, engine::Vector3 fireDirectDestPos,
                                              engine::Vector3 fireDestPos, engine::Vector3 controlPos,
                                              float endTime, EnvMaterials hitMat, HitObjectType type,
                                              int round) {
    auto d = std::make_shared<ShootData>();
    d->firePos = firePos;
    d->fireDirectDestPos = fireDirectDestPos;
    d->fireDestPos = fireDestPos;
    d->controlPos = controlPos;
    d->hitTime = endTime;
    // Both times start out equal to the end time passed in.
    d->totalTime = endTime;
    d->targetMat = hitMat;
    d->targetType = type;
    d->round = round;
    return d;
}

std::shared_ptr<ShootResult> ShootData::getFinalHitTarget() const {
    return listResults.empty() ? nullptr : listResults.back();
}

void ShootData::anaylise(const TargetManager* targetMgr) {
    // Cleared first, so the flag describes this run alone even when there is no manager.
    mIsFruitHitted = false;
    if (!targetMgr) return;
    for (const auto& r : listResults) {
        // Looks the target up by id, while the two queries below look it up by collider. Ids are
        // resolved within the shot's round.
        TargetObject* t = targetMgr->FindObject(round, r->id);
        if (!t) continue;
        if (dynamic_cast<ExplodingFruit*>(t->animPlayer())) {
            mIsFruitHitted = true;
            return;
        }
    }
}

// Returns the first matching hit in list order, which need not be the final one.
std::shared_ptr<ShootResult> ShootData::GetObstacleHitTarget(const TargetManager* targetMgr) const {
    if (!targetMgr) return nullptr;
    for (const auto& r : listResults) {
        TargetObject* t = targetMgr->foundTarget(round, r->hitCollider.get());
        if (!t) continue;
        if (auto* c = t->targetCtrl(); c && c->TcType == ObstacleType::KPObstacle) return r;
    }
    return nullptr;
}

// Walks the hits like GetObstacleHitTarget but selects by monster type; the four listed types
// count as enemies and other targets are passed over.
std::shared_ptr<ShootResult> ShootData::IsHitEnemy(const TargetManager* targetMgr) const {
    if (!targetMgr) return nullptr;
    for (const auto& r : listResults) {
        TargetObject* t = targetMgr->foundTarget(round, r->hitCollider.get());
        if (!t) continue;
        switch (t->monsterType) {
            case tarnix::data::Zombie:
            case tarnix::data::ZombieBoss:
            case tarnix::data::Enemy:
            case tarnix::data::Boss:
                return r;
            default:
                break;
        }
    }
    return nullptr;
}

// The reader captures nothing, so it can outlive the shot that made it. On a shot without hits it
// returns false and leaves the caller's normal untouched.
ShootDataHooks::FinalHitNormalReader ShootData::FrameHitNormalReader() {
    return [](const ShootData& shot, engine::Vector3& normal) {
        auto last = shot.getFinalHitTarget();
        if (!last) return false;
        normal = last->hitNormal;
        return true;
    };
}
