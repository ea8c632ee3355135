// Draws from the drop groups: one item per death with a cap per group over a run, and award draws of several
// items at once. Draws go through engine::Random.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "GamePredata.pb.h"

namespace tarnix {

// A run's working copy of one group.
struct TempDropGroupInfo {
    std::vector<int32_t> mCurStageDropItemArray;
    std::vector<int32_t> mCurStageDropRateArray;
    int mCurDropCount = 0;
};

class DropGroupDraws {
  public:
    // The part items, which never come out while the current weapon takes no parts.
    static constexpr int32_t kPartItems[] = {6, 7, 10};

    // The entry a roll in [0, sum of weights) picks: the first whose running total exceeds it, entries of
    // weight 0 skipped. -1 when none does.
    static int IndexByRoll(const std::vector<int32_t>& rates, int roll);
    // One weighted draw from the two arrays (which a unique item changes). 0 or less means nothing.
    static int32_t GetDropItemID(const data::GamePredata& root, std::vector<int32_t>& ids,
                                 std::vector<int32_t>& rates, bool weaponAllowsParts);
    // One drop for a death, with the run's state of the group.
    int32_t HandleDropInMany(const data::GamePredata& root, int32_t groupId, bool weaponAllowsParts);
    // An award: several draws from a fresh copy; entries that yield nothing stay as 0.
    static std::vector<int32_t> HandleMoreDropInOnce(const data::GamePredata& root, int32_t groupId,
                                                     bool weaponAllowsParts);
    // Forgets every group's state; done when the first room of a run loads.
    void ClearCurData() { mCurStageDropInfos.clear(); }

    const std::map<int32_t, TempDropGroupInfo>& state() const { return mCurStageDropInfos; }

  private:
    std::map<int32_t, TempDropGroupInfo> mCurStageDropInfos;
};

}  // namespace tarnix
