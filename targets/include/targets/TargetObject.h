// One target of a match: its scene object, attribute bits, score colliders and optional controller.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "shooting/ShootData.h"
#include "targets/AnimationPlayer.h"
#include "targets/TargetController.h"

// Attribute bits of a target record.
enum class TargetAttribs : int {
    ExistAlways = 0,
    ExistByRound = 1,
    DeadNextRound = 2,
    IsPenetrative = 4,
    RebornNextRound = 8,
    Limit_Distance_1 = 16,
    Limit_Distance_2 = 32,
    Limit_Distance_3 = 48,
    ShowRandomOne = 64,
    AutoPlay = 128,
};

class TargetObject {
  public:
    TargetObject() = default;
    // Takes the object's controller and animation player, and, without a controller, records every collider
    // below it whose name is an integer n with score index n - 1.
    explicit TargetObject(engine::GameObject* obj, int attrib = 0);

    engine::Ref<engine::GameObject> gameObject;
    int viewAttribute = 0;
    bool isRealTarget = false;
    bool IsDead = false;
    tarnix::data::MonsterType monsterType = tarnix::data::Normal;
    // The score of each area, in the order of the target-score table of the shape's group.
    std::vector<int> scores;
    engine::Ref<engine::Transform> transCenter;
    float radius = 1.8f;

    tarnix::TargetController* targetCtrl() const;
    AnimationPlayer* animPlayer() const;

    // Identity of the scene object; 0 without one.
    int ID() const;
    bool IsStopArrowMoving() const;
    bool IsPenetrative() const {
        return (viewAttribute & static_cast<int>(TargetAttribs::IsPenetrative)) != 0;
    }
    TrackDis_Status distanceLimist() const;
    int getScoreIndex(const engine::Collider* collider) const;
    int getScore(int index) const;
    bool FindCollider(const engine::Collider* collider) const;
    void ActivateCollider(bool enable);
    void RecordScoreCollider(engine::Collider* collider, int index) {
        scoreColliders.emplace_back(collider, index);
    }

  private:
    std::vector<std::pair<engine::Ref<engine::Collider>, int>> scoreColliders;
};
