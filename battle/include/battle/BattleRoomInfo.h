// One room of a battle stage's run: its record, its waves and, once its scene is loaded, each wave's door
// times.
#pragma once

#include <map>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/BaseRoomInfo.h"

// One room of the run: its record, its waves and, once its scene is loaded, each wave's door times.
class BattleRoomInfo {
  public:
    BattleRoomInfo() = default;
    explicit BattleRoomInfo(tarnix::data::RoomData room) : roomData(std::move(room)) {}

    tarnix::data::RoomData roomData;
    std::map<int, std::vector<int>> mAllWaveEnemys;
    // Wave -> door (by its instance id) -> the longest walk through it.
    std::map<int, std::map<int, float>> mAllWaveDoorTimes;

    const std::map<int, std::vector<int>>& GetAllWaveEnemys() const { return mAllWaveEnemys; }
    std::vector<int> GetTargets(int wave) const;
    int GetMaxRound() const { return mAllWaveEnemys.empty() ? 0 : mAllWaveEnemys.rbegin()->first; }
    void MatchPathForEnemy(const PathLists& allPaths);
    float GetDoorDuring(int wave, int doorId) const;
};
