// What a battle stage's rows define: the room sequence of a run, each room's waves, award boxes, room builds,
// monster hit points by stage level and drop groups by monster type. Draws go through engine::Random.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "GamePredata.pb.h"
#include "data/DesignData.h"
#include "engine/Math.h"

namespace tarnix {

// Wave number (from 0) to monster ids.
using RoomWaves = std::map<int, std::vector<int32_t>>;

// One room of a run; the row is a copy, so a plan outlives the design data it came from.
struct PlannedRoom {
    int32_t roomId = 0;
    data::RoomData room;
    RoomWaves waves;
};

struct StagePlan {
    int32_t stageId = 0;
    int waveEnemyCount = 0;  // monsters per wave of the common rooms, drawn once
    std::vector<PlannedRoom> rooms;
};

class StageRows {
  public:
    // The rooms of a new run of the stage, in play order, with their waves. A stage or room id missing from
    // its table is logged and throws engine::Exception: a run never goes on with a missing row.
    static StagePlan RandomRoomInfos(const DesignData& data, int32_t stageId);

    // Random waves of a room by its type, at `position` in the run.
    static RoomWaves GetEnemyByType(const StageView& stage, data::RoomType type, int waveEnemyCount,
                                    int position);
    // The fixed waves of the n-th common room (from 0) in an assignEnemys text.
    static RoomWaves GetAssignEnemy(const std::string& text, int n);

    // The award boxes of one room load: a count from boxMinNumber (to boxMaxNumber - 1), each a weighted
    // pick.
    static std::vector<int32_t> GetAllAwardBoxes(const StageView& stage);
    // A fresh wave for a boss's call for soldiers.
    static std::vector<int32_t> GetBossSoldierList(const StageView& stage);
    // The build of the next room load: entry `buildIndex` of buildIDComplex (which then advances), a build id
    // or a complex name picked among the builds of that room in stored order. Null for none.
    static const data::RoomBuildData* GetRoomBuild(const DesignData& data, const StageView& stage,
                                                   int& buildIndex, int32_t roomId);
    // "x&y&z" as a vector; anything else gives the zero vector.
    static engine::Vector3 GetVecterFromStr(std::string_view text);

    // Hit points of a monster at the stage's level for its type; 0 without a stage, for other types and for
    // levels outside 1 to 100. A missing level row is logged and gives 0.
    static int GetMonsterHp(const DesignData& data, const StageView* stage, data::MonsterType type,
                            int32_t monsterId);
    // The stage's drop group for a monster type; 0 when it has none.
    static int32_t GetDropIdByType(const StageView& stage, data::MonsterType type);
    // The drop group of a monster's death: its own dropGroupID when 0 or more, else the stage's for its type.
    static int32_t DropGroupOfDeath(const data::MonsterData& monster, const StageView* stage);
};

}  // namespace tarnix
