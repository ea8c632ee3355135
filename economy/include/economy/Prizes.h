// The prizes of the reward box and the slot machine: their draw and their payout.
#pragma once

#include <cstdint>
#include <vector>

#include "economy/RewardItemData.h"

namespace economy {

namespace prizes {
// Pile multipliers and their weights.
inline const std::vector<float> DollarNum{1, 1.5f, 2, 2.5f};
inline const std::vector<float> DollarWei{20, 30, 30, 20};
// The three star coins of the level the player proxy names.
float LuckyDrawDollars();
// `counts` and `ranges` per place; a weapon leaves the candidates once its missing fragments are given.
// Places without a weapon get dollar piles up to `places`.
std::vector<RewardItemData> Draw(const std::vector<int>& counts, const std::vector<int>& ranges, int places);
// Pays prizes in one transaction; weapons whose fragments became complete move into stock and are appended
// to `completed` once each.
void Pay(const std::vector<RewardItemData>& items, std::vector<int32_t>& completed);
}  // namespace prizes

}  // namespace economy
