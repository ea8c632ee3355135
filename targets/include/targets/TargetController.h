// The component on a target's object that lists the colliders it is hit through, with a score each, and says
// what kind of obstacle or enemy the target is.
#pragma once

#include <vector>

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

    ObstacleType TcType = ObstacleType::None;
    bool CameraFollow = true;
    TargetPromptType promptType = TargetPromptType::None;
    std::vector<ColliderEntity> entities;

    void AddEntity(engine::Collider* collider, int score) { entities.push_back({collider, score}); }
    // The score of the entry that holds the collider; 0 for a collider the controller does not list.
    int GetScore(const engine::Collider* collider) const;
    bool HoldsCollider(const engine::Collider* collider) const;
    void ActivateCollider(bool enable);
};

}  // namespace tarnix
