/*
 * Holds one player-level row; the defaulted index lets it be built from a sheet row alone.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct PlayerLevelInfo {
    int playerLevel = 0, levelUpEXP = 0, MaxSpace = 0;
    std::string levelUpReward;
    int rewardDiamond = 0;
    explicit PlayerLevelInfo(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
