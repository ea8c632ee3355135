// The run of a battle stage: its room sequence, the current room and its waves, the additive load of each
// room's scene, and what the rest of the battle asks of the run (hit points, drop groups, boxes, builds).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/BaseRoomInfo.h"
#include "battle/BattleRoomInfo.h"
#include "data/DesignData.h"
#include "engine/AsyncOperation.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

// A room type's word for the transcript: common, boss, award or other.
const char* RoomKind(tarnix::data::RoomType t);

class BattleRoomManager {
  public:
    static BattleRoomManager& Instance();

    // Where the run reads the design data (tests give their own, or none); the data service's without it.
    std::function<std::shared_ptr<tarnix::DesignData>()> design;
    // Progress of the first room's load ("loadpro"); the facade's notification without it.
    std::function<void(float)> onLoadProgress;
    // The field root of the loaded room (or null); the static objects hear it.
    std::function<void(engine::GameObject*)> onFieldRoot;
    // Forgets the drop state of the run; the drop groups' without it.
    std::function<void()> clearDrops;

    // Builds a new run's rooms and makes room 0 current. False (logged) for a stage or room missing from the
    // design data: the run then has no rooms.
    bool RandomRoomInfos(int stageId);
    // Loads the current room's scene on top of the open ones; the first room of a run waits for the loading
    // screen to allow its activation (operation->allowSceneActivation).
    engine::Routine LoadBattleRoom(bool isInit, std::function<void()> done);
    void ChangeRoom() { ++mCurRoomIndex; }
    bool isFinishAllRoom() const { return mCurRoomIndex + 1 == static_cast<int>(mRoomInfoList.size()); }

    const BattleRoomInfo* GetCurRoomData() const;
    BattleRoomInfo* GetCurRoomData();
    const std::vector<BattleRoomInfo>& roomList() const { return mRoomInfoList; }
    int curRoomIndex() const { return mCurRoomIndex; }
    engine::Scene GetBattleRoomScene() const;
    int GetMaxRound() const;
    std::vector<int> GetTargets(int roomIndex, int wave) const;
    std::vector<int> GetCurTargets(int wave) const { return GetTargets(mCurRoomIndex, wave); }
    // 0 for a room without a door on that wave's paths: nothing to wait for.
    float GetDoorDuring(int wave, int doorId) const;
    void MatchPathForEnemy();

    int GetMonsterHp(tarnix::data::MonsterType type, int id) const;
    int GetDropIdByType(tarnix::data::MonsterType type) const;
    std::vector<int> GetAllAwardBoxes() const;
    std::vector<int> GetBossSoldierList() const;
    const tarnix::data::RoomBuildData* GetRoomBuild(int roomId);
    static engine::Vector3 GetVecterFromStr(const std::string& text);

    const tarnix::StageView* stage() const { return mStageData.row ? &mStageData : nullptr; }
    // The current stage is an unlimited-firepower one.
    bool UnlimitedFirepower() const {
        return mStageData.row && mStageData.row->stagetype() == tarnix::data::UnlimitedFirepower;
    }
    int waveEnemyCount() const { return mWaveEnemyCount; }
    int buildIndex() const { return mBuildIndex; }

    BaseRoomInfo* roomInfo = nullptr;
    std::shared_ptr<engine::AsyncOperation> operation;

    // Back to no run (tests and restarts); the hooks stay.
    void Reset();

    // The run's design data, or the source's before a run.
    std::shared_ptr<tarnix::DesignData> Design() const;

  private:
    std::shared_ptr<tarnix::DesignData> mDesign;  // keeps mStageData's row alive
    tarnix::StageView mStageData;
    int mWaveEnemyCount = 0;
    std::vector<BattleRoomInfo> mRoomInfoList;
    int mCurRoomIndex = 0;
    int mBuildIndex = 0;
};
