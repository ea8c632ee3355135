// The room object of a loaded room scene ("GoField"): its enemy paths by path type, the boss door, the point
// the player walks to when leaving, and the paths handed to boxes.
#pragma once

#include <map>
#include <vector>

#include "battle/BattleRoomDoorCtrl.h"
#include "battle/EnemyPathfinding.h"
#include "engine/Component.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

using PathLists = std::map<int, std::vector<EnemyPathfinding*>>;

class BaseRoomInfo : public engine::Component {
  public:
    engine::Transform* pathNode = nullptr;
    PathLists allPaths;
    BattleRoomDoorCtrl* bossDoorNode = nullptr;
    engine::Transform* playerDestination = nullptr;
    bool displayAllPoint = true;
    float moveSpeed = 30;
    // The material that takes the room's texture of the run (none: the room keeps its look).
    engine::Material* roomMat = nullptr;

    // The run's unlimited-firepower stages take their own path set.
    static constexpr const char* kPathSet = "PathNode/PathPoint";
    static constexpr const char* kPathSetUnlimited = "PathNode/PathPointnew";

    // Places the path set under the room and gathers its paths.
    void Awake() override;
    // Gathers the paths under pathNode with a type above 0, in hierarchy order.
    void CollectPaths();

    // The box list of a type: the room's own list of that type, so a path a box takes leaves it for all.
    std::vector<EnemyPathfinding*>& GetAllBoxPaths(int pathType);
    bool HasBoxPath(int pathType) const;
    void RemoveBoxPath(int pathType, EnemyPathfinding* path);
    void ClearBoxPathForStage() { mAllBoxPaths.clear(); }

  private:
    std::map<int, std::vector<EnemyPathfinding*>*> mAllBoxPaths;
};
