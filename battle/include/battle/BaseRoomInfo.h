// The room object of a loaded room scene ("GoField"): its enemy paths by path type, the boss door, the point
// the player walks to when leaving, and the paths handed to boxes. Also the door and the path components the
// room scenes are made of.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Material;
}

namespace engine {
class Animation;
class Transform;
}  // namespace engine

enum class DoorState { Closed = 0, Opened = 1, Playing = 2 };

class BattleRoomDoorCtrl : public engine::Component {
  public:
    engine::Animation* mAnim = nullptr;
    std::string mClip;  // the state of mAnim that opens the door
    DoorState mDoorState = DoorState::Closed;
    float mCloseDoorTimeDelta = 0;
    float mDoorOpenDuring = 0;
    std::string mDoorSoundName = "tiemen";

    void Awake() override;
    void OnDestroy() override;
    // Seconds to wait before the player walks through; the doors play nothing on opening.
    float OnOpenTheDoor(int wave);
    // Plays the clip backwards from its end; only an open door closes.
    void OnCloseTheDoor();
    void PlaySound();

  private:
    engine::RoutineHandle closing_;
};

class PathPointInfo : public engine::Component {
  public:
    bool attackNextPoint = false;
    float mRadius = 0.5f;
    float mTheta = 0.01f;
    bool mDisplay = true;
    engine::Vector3 postion() const;
};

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
