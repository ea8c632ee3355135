// The component on a target's object that lists the colliders it is hit through, with a score each, says
// what kind of obstacle or enemy the target is, and counts down the life of a target that ends with its
// animation.
#pragma once

#include <cfloat>
#include <functional>
#include <vector>

#include "config/CommonDefines.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

enum class ObstacleType {
    None = 0,
    Woman = 1,
    Bee = 2,
    OilDrum = 3,
    KPObstacle = 4,
    KPMonster = 5,
    KPMonsterBullet = 6
};
enum class TargetPromptType { None = 0, CanAttack = 1, ForbidAttack = 2 };

namespace tarnix {

class TargetController : public engine::Component {
  public:
    struct ColliderEntity {
        engine::Ref<engine::Collider> collider;
        int score = 0;
    };

    bool autoDestoryOnAnimEnd = false;
    std::function<void()> OnAutoDestory;
    float _destoryCD = FLT_MAX;
    std::function<void()> _customCallback;
    bool destoryTimerEnable = false;
    ObstacleType TcType = ObstacleType::None;
    bool CameraFollow = true;
    float DelayMatchedTime = 3;
    TargetPromptType promptType = TargetPromptType::None;
    Zt::Data::EnvMaterials colliderMat = Zt::Data::EnvMaterials::None;
    std::vector<ColliderEntity> entities;

    void AddEntity(engine::Collider* collider, int score) { entities.push_back({collider, score}); }
    // The score of the first entry that holds the collider; 0 for a collider the controller does not list.
    int GetScore(const engine::Collider* collider) const;
    bool HoldsCollider(const engine::Collider* collider) const;
    // The round's switch: women and monsters keep their colliders on.
    void ActivateCollider(bool enable);
    // Every entity's collider, without exception (monster skills).
    void ActiveCollider(bool flag);

    void DestoryDelay(float sec, std::function<void()> callback);
    // Rescales the running countdown after the target's animation speed changed.
    void OnSpeedChanged(float animSpeedRatio, float preTime, float delayTime);
    void FixedUpdate() override;
    // One physics step of the countdown.
    void StepCountdown(float dt);

    // The blueprint's list of colliders, as references to objects of the file with their scores.
    std::vector<engine::Collider*> colliderRefs() const;
    void setColliderRefs(std::vector<engine::Collider*> refs);
    std::vector<int> colliderScores() const;
    void setColliderScores(std::vector<int> scores);
};

}  // namespace tarnix
