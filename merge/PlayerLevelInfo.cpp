/*
 * Fills one player level record from a sheet row; a number whose column is missing becomes 0 and a
 * text becomes empty.
 */
#include "merge/PlayerLevelInfo.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

PlayerLevelInfo::PlayerLevelInfo(const SheetRow& row, int index) {
    RowReader r(row, "玩家等级", index);
    playerLevel = r.Int("user_level");
    levelUpEXP = r.Int("level_up_exp");
    MaxSpace = r.Int("max_space");
    levelUpReward = r.Text("level_up_reward");
    rewardDiamond = r.Int("reward_diamond");
}

}  // namespace CompoundInterface
