/*
 * Holds one battle reward row, with the weapon ids and the counts each beside a list of weights.
 */
#pragma once

#include <vector>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct BattleRewardData {
    int level = 0;
    std::vector<int> battleRewardWeapons, weaponWeights, rewardCounts, countWeights;
    int diamonds = 0;
    explicit BattleRewardData(const SheetRow& row, int index = 0);
    BattleRewardData() = default;
};

}  // namespace CompoundInterface
