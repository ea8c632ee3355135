#pragma once

#include <map>
#include <vector>

#include "battle/BattleRoomDoorCtrl.h"
#include "battle/PathPointInfo.h"
#include "engine/Component.h"

// One enemy path: its type, its way points and attack points (set in the path set), an optional door, and
// per wave the door time of the monster last given the path in that wave.
class EnemyPathfinding : public engine::Component {
  public:
    int pathType = 0;
    std::vector<PathPointInfo*> waypoints;
    std::vector<PathPointInfo*> attackPoints;
    BattleRoomDoorCtrl* roomDoor = nullptr;
    std::map<int, float> mMoveEnemyTime;

    const std::vector<PathPointInfo*>& GetAllPoints() const { return waypoints; }
    const std::vector<PathPointInfo*>& GetAttackPoints() const { return attackPoints; }
    void AddMoveTime(int wave, float seconds) { mMoveEnemyTime[wave] = seconds; }
    float GetMoveTime(int wave) const;
};
