// The room run of a battle stage: the random sequence of rooms drawn when the stage is entered, and the scene
// load of the current room that the loading screen lets through. The rooms' waves, builds and award boxes
// come with the rest of the battle mode.
#pragma once

#include <memory>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/AsyncOperation.h"

class BattleRoomManager {
  public:
    static BattleRoomManager* Instance();

    // The stage of the current run; none before the first run.
    std::shared_ptr<const tarnix::data::StageData> mStageData;
    int mWaveEnemyCount = 0;
    // The room ids of the run, in play order.
    std::vector<int> mRoomInfoList;
    int mCurRoomIndex = 0;
    // The current room's scene load; null until a room is loaded.
    std::shared_ptr<engine::AsyncOperation> operation;

    // Draws a new room sequence for the stage and makes its first room current.
    void RandomRoomInfos(int stageId);
    bool isFinishAllRoom() const { return mCurRoomIndex >= static_cast<int>(mRoomInfoList.size()) - 1; }
};
