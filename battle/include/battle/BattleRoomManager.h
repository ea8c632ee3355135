// The rooms of one battle: the stage being played, its room sequence, the current room and its waves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "engine/AsyncOperation.h"
#include "engine/Math.h"

// One room of the sequence: its record and the monsters of each wave.
class BattleRoomInfo {
  public:
    tarnix::data::RoomData roomData;
    std::map<int, std::vector<int>> waveEnemys;
    const std::map<int, std::vector<int>>& GetAllWaveEnemys() const { return waveEnemys; }
};

class BattleRoomManager {
  public:
    static BattleRoomManager& Instance();

    tarnix::data::StageData mStageData;
    std::vector<BattleRoomInfo> rooms;
    int curRoom = 0;
    std::vector<int> awardBoxes;
    // The stage's life of each monster record id.
    std::map<int, int> monsterHp;
    // The current room's scene load, held at 0.9 until the loading screen lets it through; null until a
    // room is loaded.
    std::shared_ptr<engine::AsyncOperation> operation;

    // The rooms of the stage with that id in the design data; none when it has no such stage.
    void RandomRoomInfos(int stageId);

    // The rooms of a stage in sequence: its common rooms, then its award rooms, then its boss rooms; each
    // room's waves from the stage's common enemies (monster id -> wave).
    void RandomRoomInfos(const tarnix::data::StageData& stage,
                         const std::map<int, tarnix::data::RoomData>& roomRecords);
    const BattleRoomInfo* GetCurRoomData() const;
    bool isFinishAllRoom() const { return curRoom + 1 >= static_cast<int>(rooms.size()); }
    int GetMaxRound() const;
    const std::vector<int>& GetAllAwardBoxes() const { return awardBoxes; }
    void ChangeRoom(int next) { curRoom = next; }
    int GetMonsterHp(tarnix::data::MonsterType type, int id) const;
    // The door times of the current room's waves; the paths come with the battle flow.
    void MatchPathForEnemy() {}
    static engine::Vector3 GetVecterFromStr(const std::string& text);
    void Reset();
};
