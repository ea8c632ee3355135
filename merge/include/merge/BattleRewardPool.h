/*
 * Holds the battle reward rows, either empty by default or read from a sheet page at construction.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/BattleRewardData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class BattleRewardPool : public engine::Object {
  public:
    std::vector<BattleRewardData> battleRewardData;
    BattleRewardPool() = default;
    explicit BattleRewardPool(const SheetPage& p) : battleRewardData(ReadRows<BattleRewardData>(p)) {}
};

}  // namespace CompoundInterface
