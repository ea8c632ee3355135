// What a monster's visible shot or shield carries: its row, its damage and its defence stages, and the
// player's position it flies at.
#pragma once

#include <vector>

#include "GamePredata.pb.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}  // namespace engine

class SkillBulletObj {
  public:
    tarnix::data::SkillBulletData bulletData;
    int bulletDamage = 0;
    std::vector<int> bulletDefanceList;
    engine::Vector3 TargetPlayerPos;

    bool CanMove() const {
        return !(bulletData.bullettype() == tarnix::data::DefenceBullet &&
                 bulletData.flytype() == tarnix::data::StopMove);
    }
    // Arrived: within 1 of the target, or already past it toward the player.
    bool AttackPlayer(const engine::Transform& bullet) const;
    int GetMaxDefence() const;
};
