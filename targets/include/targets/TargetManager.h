// The targets of a match, grouped by round: loading from the target tables and blueprint files, the round
// queries the match flow and the shooter ask, and the whole-match commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/ProRoundFactorGCfg.h"
#include "config/records/ProTargetDataCfg.h"
#include "config/records/ProTargetGroupCfg.h"
#include "frame/CachedManager.h"
#include "targets/TargetObject.h"
#include "targets/TargetSources.h"

class FenceObstacleContrl;
class IBaseField;
class MissCollider;

// The base's asset cache holds the bundles of the target clips while a field is built.
class TargetManager : public CachedManager {
  public:
    using Record = Zt::Protobuf::ProTargetDataCfg;
    using TargetList = std::vector<std::shared_ptr<TargetObject>>;

    TargetManager() = default;
    explicit TargetManager(TargetSources sources);

    // The manager of the running match; null outside one.
    static TargetManager* Instance();
    static void SetInstance(TargetManager* mgr);

    TargetSources sources;
    TargetList targets;
    std::map<int, TargetList> roundTargets;
    std::map<int, TargetList> roundRandomTargets;
    int mCurRandomIdx = 0;
    std::vector<Zt::Protobuf::ProRoundFactorGCfg> mRoundGroup;
    IBaseField* mFieldEnv = nullptr;
    // The depth range of the match's targets, read by the aim and the shot camera; a new manager starts them
    // again. The far limit of the camera's track follows the farthest target.
    static inline float Max_Target_Z = 0;
    static inline float Min_Target_Z = 0;
    static inline float Max_Tractor_Z = 20;
    static void SetMaxTargetZ(float z) {
        Max_Target_Z = z;
        Max_Tractor_Z = z + 20;
    }

    // Loading: gameType 0 a shooting level, any other a battle room.
    void load(int roundFactGroupID, const std::string& markable, IBaseField* fieldEnv, int gameType);
    void ChangeRoomLoad(const std::string& markable);
    std::shared_ptr<TargetObject> LoadTree(TargetObject* father, const Record& cfg, engine::Transform* parent,
                                           int round, const std::string& markable);
    void smartLoadTree(TargetObject* father, const Record& cfg, engine::Transform* parent, int round,
                       const std::string& markable);
    void LoadMarkTargets(const std::string& markable);
    // The rows of one group of a comma-separated choice; the index picks a pre-drawn value. Empty for a bad
    // text.
    std::vector<Zt::Protobuf::ProTargetGroupCfg> GetTargetIDs(const std::string& strGroupId,
                                                              const std::vector<float>& randoms, int index);
    bool CheckLevelKey() const;
    // The room's build (decorations and targets) from the run's next build entry, under a new "RoomBuildList"
    // at the scene root; nothing for a room without one.
    void CreateRoomBuild(int roomID);
    void postProcessIfLoadFinished(const std::string& markable, IBaseField* fieldEnv);
    // The look of one target made after the load (a reborn target, a soldier, a bullet).
    void PostProcessTargetReborn(TargetObject* target, const std::string& markable);
    void sortRandomTargets();
    void RemoveTree(int round, TargetObject* target);

    // A target built elsewhere (the shooter's own fields).
    std::shared_ptr<TargetObject> Add(int round, std::shared_ptr<TargetObject> target);

    // Round queries and commands; an unknown round behaves as an empty one.
    void showRoundTarget(int round);
    bool checkRoundTarget(int round) const;
    bool CheckAllMonsterAndBullets(int round) const;
    // The round's own list: changing it changes the manager.
    TargetList& GetRoundTargets(int round);
    const TargetList& GetRoundTargets(int round) const;
    TargetObject* foundTarget(int round, const engine::Collider* collider) const;
    TargetObject* FindObject(int round, int id) const;
    std::vector<TargetObject*> foundRealTarget(int round) const;
    std::vector<TargetObject*> FoundObstacleTarget(int round) const;
    std::vector<TargetObject*> FoundPromptTarget(int round) const;
    bool isInteractive(int round) const;
    void roundCollision(int round, bool enable);
    void roundInteractiveCollision(int round, bool enable);
    void StopRoundAnim(int round);
    void PauseRoundAnim(int round);
    void ChangeRoundAnimSpeed(int round, float ratio);
    void SetDestroyDelay(int round);
    void OnPauseOrStart(int round, float pauseFactor);
    void ResetRoundTargets(int round);
    std::vector<TargetObject*> FoundCurRoomEnemys(int maxRound) const;
    std::vector<TargetObject*> FoundCurRoomBoss(int maxRound) const;
    int GetRemainEnemys(int round) const;
    std::vector<TargetObject*> GetRemainEnemyList(int round) const;
    int GetRemainBoss(int round) const;

    void ClearAll();
    // The drops waiting; an item gone meanwhile is skipped.
    void AddDropItem(engine::Component* item);
    void RemoveDropItem(engine::Component* item);
    // Every drop waiting is picked up (a room is left).
    void PickUpItem();
    std::vector<engine::Ref<engine::Component>> dropItems;
    void DestroyAllMonster();
    void DestroyAllBuild();
    void ClearCurRoomMonster();

    // The fence of the first room-build object that carries one; gone with its build.
    engine::Ref<FenceObstacleContrl> fenceObstacleContrl;
    // The catcher of a shooting level's misses, behind the farthest target.
    engine::Ref<MissCollider> missColl;
    // What the last room build made.
    engine::Ref<engine::GameObject> roomBuildList;

  private:
    void loadRoom(const std::string& markable);
    engine::Transform* parentTransNode(const Record& cfg, TargetObject& target, int i) const;
};
