/*
 * Parses one sheet row into a reward row: a level, a diamond count, and pipe-separated weapons and
 * counts, each with a parallel weight list.
 */
#include "merge/BattleRewardData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

BattleRewardData::BattleRewardData(const SheetRow& row, int index) {
    RowReader r(row, "空投赠送", index);
    level = r.Int("MaxGunLevel");
    battleRewardWeapons = r.Ints("BattleRewardWeapons", '|');
    weaponWeights = r.Ints("WeaponWeights", '|');
    rewardCounts = r.Ints("RewardCounts", '|');
    countWeights = r.Ints("CountWeights", '|');
    diamonds = r.Int("Diamonds");
}

}  // namespace CompoundInterface
