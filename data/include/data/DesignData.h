// The loaded design data: the root message together with the stored order of its maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "data/MapOrder.h"
#include "data/WeightedPick.h"
#include "engine/Object.h"

namespace tarnix {

// Bytes that are not a valid GamePredata.
class InvalidDataError : public engine::Exception {
  public:
    using engine::Exception::Exception;
};

// Field numbers of the root tables, for the stored-order look-ups.
enum class Table : int {
    weapons = 14,
    oriWeapons = 15,
    levels = 16,
    levelRoundTargets = 17,
    monsterDatas = 22,
    playerPathDatas = 23,
    StageDatas = 24,
    RoomDatas = 25,
    skillDatas = 26,
    skillBulletDatas = 27,
    itemDatas = 28,
    monsterLevelDatas = 29,
    weaponPropertiesDatas = 30,
    dropGroupDatas = 31,
    skillBuffDatas = 32,
    roomBuildDatas = 33,
    WeaponsParameters = 34,
    languageDatas = 35,
    UnlimitedFirepowerOutputs = 36,
};

// A stage row with its weight maps in stored order.
struct StageView {
    int32_t id = 0;
    const data::StageData* row = nullptr;
    OrderedWeights commonEnemys, bossEnemys, awardEnemys, waveEnemyCount, commonEnemyWaves, dropGroups,
        awardBoxes;
};

class DesignData {
  public:
    DesignData() = default;
    // Parses a whole file; throws InvalidDataError when the bytes are not a GamePredata.
    static std::shared_ptr<DesignData> Parse(const std::string& bytes);
    // The root used while no file exists: the shooting tunings set, every table empty.
    static std::shared_ptr<DesignData> Default();
    // Wraps a root built in memory (no stored order: maps then read in ascending key order).
    static std::shared_ptr<DesignData> FromRoot(data::GamePredata root);

    data::GamePredata& root() { return root_; }
    const data::GamePredata& root() const { return root_; }
    const MapOrder& order() const { return order_; }

    // Keys of a root table in stored order, then any added in memory, ascending.
    std::vector<int32_t> Keys(Table table) const;
    // A stage with its maps in stored order; `row` is null when the stage does not exist.
    StageView Stage(int32_t stageId) const;
    // A level's roundTargetIds in stored order; empty when the level does not exist.
    OrderedWeights RoundTargetIds(int32_t levelId) const;

  private:
    data::GamePredata root_;
    MapOrder order_;
};

}  // namespace tarnix
