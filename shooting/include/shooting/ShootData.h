// One fired shot and the targets it touched.
#pragma once

#include <memory>
#include <vector>

#include "config/CommonDefines.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "frame/ShootDataHooks.h"
#include "shooting/ShootingTypes.h"

// Holds the record of one shot: its path, the weapon values behind it and a list of results, one
// entry per hit. ShotBuilder builds the record, then tests the path in steps that write into the
// same object. Records travel as shared pointers, so the shooter, the routines and the callbacks
// see one another's changes. The post-fire callback can receive the record a third of the way
// through the test, when later hits may still be absent.
class TargetManager;

enum class TrackDis_Status { None = 0, Short_1 = 1, Short_2 = 2, Short_3 = 3 };

using EnvMaterials = Zt::Data::EnvMaterials;
using HitObjectType = Zt::Data::HitObjectType;

class ShootResult {
  public:
    int id = 0;
    engine::Vector3 hitNormal;
    engine::Vector3 hitRealPos;
    // The hit in the local space of the collider's transform; zero without a collider.
    engine::Vector3 hitRelPos;
    float hitTime = 0;
    // Starts at -1, which no valid index can equal, so 0 stays usable as a real index.
    int hitScoreIndex = -1;
    int hitScore = 0;
    engine::Ref<engine::Collider> hitCollider;
    bool isDodge = false;
    int hitDamage = 0;

    static std::shared_ptr<ShootResult> GetData(int targetId, engine::Vector3 hitNormal,
                                                engine::Vector3 hitRealPos, float hitTime, int hitScoreIndex,
                                                int score, engine::Collider* collider, int hitDamage,
                                                bool isDodge);
};

class ShootData {
  public:
    float hitTime = 0;
    float totalTime = 0;
    int round = 0;
    engine::Vector3 firePos;
    engine::Vector3 fireDirectDestPos;
    engine::Vector3 fireDestPos;
    engine::Vector3 controlPos;
    EnvMaterials targetMat = EnvMaterials::None;
    HitObjectType targetType = HitObjectType::None;
    // Becomes the collider of the target struck when a path test finds one.
    engine::Ref<engine::Collider> collider;
    bool containPenetrative = false;
    bool containUnPenetrative = false;
    TrackDis_Status shortDis = TrackDis_Status::None;
    int weaponId = 0;
    WeaponType weaponType = tarnix::data::Riflt;
    bool isCrit = false;
    bool isDodge = false;
    int hitDamage = 0;
    int baseDamage = 0;
    float hitCrit = 0;
    float hitAccuracy = 0;
    bool multiRounds = false;
    // Only this list decides getHited(); an entry present in allResults alone leaves the shot
    // counted as a miss.
    std::vector<std::shared_ptr<ShootResult>> listResults;
    std::vector<std::shared_ptr<ShootResult>> allResults;

    // Takes no weapon, damage or crit values, so the caller fills those fields on the returned
    // record.
    static std::shared_ptr<ShootData> GetData(engine::Vector3 firePos, engine::Vector3 fireDirectDestPos,
                                              engine::Vector3 fireDestPos, engine::Vector3 controlPos,
                                              float endTime, EnvMaterials hitMat, HitObjectType type,
                                              int round);

    bool getHited() const { return !listResults.empty(); }
    std::shared_ptr<ShootResult> getFinalHitTarget() const;
    // Whether one of the results belongs to an exploding fruit of the shot's round.
    void anaylise(const TargetManager* targetMgr);
    // Reads a stored flag that is false on a new shot, so call anaylise() first, once the results
    // are in.
    bool isFriutHitted() const { return mIsFruitHitted; }
    std::shared_ptr<ShootResult> GetObstacleHitTarget(const TargetManager* targetMgr) const;
    std::shared_ptr<ShootResult> IsHitEnemy(const TargetManager* targetMgr) const;

    // What gives the frame's effects the final hit's surface normal (FrameHooks::shootData, the host's).
    static ShootDataHooks::FinalHitNormalReader FrameHitNormalReader();

  private:
    bool mIsFruitHitted = false;
};
