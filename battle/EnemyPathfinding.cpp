/*
 * Describes one path to the component system and reports how long enemies of a given wave take on
 * it.
 */
#include "battle/EnemyPathfinding.h"

#include "battle/BattleRoomDoorCtrl.h"
#include "battle/PathPointInfo.h"
#include "engine/ComponentTypes.h"

float EnemyPathfinding::GetMoveTime(int wave) const {
    auto it = mMoveEnemyTime.find(wave);
    // A wave with no entry gives 0, and looking it up with find adds none to the map.
    return it == mMoveEnemyTime.end() ? 0 : it->second;
}

ENGINE_COMPONENT_TYPES(EnemyPathfinding) {
    engine::ComponentTypes::Define<EnemyPathfinding>("EnemyPathfinding")
        .Base<engine::Component>()
        .Field("pathType", &EnemyPathfinding::pathType)
        .Field("roomDoor", &EnemyPathfinding::roomDoor)
        .Field("waypoints", &EnemyPathfinding::waypoints)
        .Field("attackPoints", &EnemyPathfinding::attackPoints);
}
