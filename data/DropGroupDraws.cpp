/*
 * Draws item ids from drop groups by weighted random choice. HandleDropInMany spreads a group's
 * draws over many calls and keeps the count and the shrinking item lists in mCurStageDropInfos,
 * while HandleMoreDropInOnce makes its draws in one call on local copies. Both go through
 * GetDropItemID, which rolls, lets IndexByRoll find the slot and takes unique items out of the
 * lists it was given. An id of 0 means nothing drops.
 */
#include "data/DropGroupDraws.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Random.h"

namespace tarnix {

// Adds up the rates until the sum passes the roll. With rates 10, 0, 30 a roll of 9 gives 0, a
// roll of 10 gives 2 and a roll of 40 gives -1.
int DropGroupDraws::IndexByRoll(const std::vector<int32_t>& rates, int roll) {
    int total = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] == 0) continue;
        total += rates[i];
        if (roll < total) return static_cast<int>(i);
    }
    return -1;
}

int32_t DropGroupDraws::GetDropItemID(const data::GamePredata& root, std::vector<int32_t>& ids,
                                      std::vector<int32_t>& rates, bool weaponAllowsParts) {
    const std::size_t n = std::min(ids.size(), rates.size());
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += rates[i];
    if (sum < 1) {
        engine::Debug::LogError("DropGroupManager GetDropItemID maxRate is 0");
        return 0;
    }
    const int at = IndexByRoll(rates, engine::Random::Range(0, sum));
    // The sum covers the first n rates while IndexByRoll may walk past them, so the index is
    // checked before ids is read.
    if (at < 0 || static_cast<std::size_t>(at) >= n) return 0;
    const std::size_t chosen = static_cast<std::size_t>(at);
    const int32_t id = ids[chosen];
    if (id <= 0) return id;
    auto item = root.itemdatas().find(id);
    if (item == root.itemdatas().end()) {
        engine::Debug::LogError(fmt::format("DropGroupManager GetDropItemID itemID is not exist :{0}", id));
        return id;
    }
    if (item->second.uniquedrop()) {
        // Emptying the slot in the caller's lists keeps a unique item out of later draws from
        // them. This comes before the part check, so a unique part refused below is used up too.
        ids[chosen] = 0;
        rates[chosen] = 0;
    }
    if (!weaponAllowsParts &&
        std::find(std::begin(kPartItems), std::end(kPartItems), id) != std::end(kPartItems))
        return 0;
    return id;
}

int32_t DropGroupDraws::HandleDropInMany(const data::GamePredata& root, int32_t groupId,
                                         bool weaponAllowsParts) {
    if (groupId <= 0) return 0;
    auto group = root.dropgroupdatas().find(groupId);
    if (group == root.dropgroupdatas().end()) {
        engine::Debug::LogError(
            fmt::format("DropGroupManager HandleDropInMany dropID is not exist:{0}", groupId));
        return 0;
    }
    TempDropGroupInfo& info = mCurStageDropInfos[groupId];
    if (info.mCurDropCount >= group->second.dropmaxnumber()) return 0;
    // The lists are copied from the design row at the first draw, since the draws may change them.
    if (info.mCurDropCount == 0) {
        info.mCurStageDropItemArray.assign(group->second.dropitemids().begin(),
                                           group->second.dropitemids().end());
        info.mCurStageDropRateArray.assign(group->second.dropitemrates().begin(),
                                           group->second.dropitemrates().end());
    }
    // Counted before the draw, so a draw that yields 0 uses up one of the dropmaxnumber tries.
    ++info.mCurDropCount;
    return GetDropItemID(root, info.mCurStageDropItemArray, info.mCurStageDropRateArray, weaponAllowsParts);
}

std::vector<int32_t> DropGroupDraws::HandleMoreDropInOnce(const data::GamePredata& root, int32_t groupId,
                                                          bool weaponAllowsParts) {
    std::vector<int32_t> award;
    if (groupId <= 0) return award;
    auto group = root.dropgroupdatas().find(groupId);
    if (group == root.dropgroupdatas().end()) {
        engine::Debug::LogError(
            fmt::format("DropGroupManager HandleDropInMany dropID is not exist:{0}", groupId));
        return award;
    }
    const data::DropGroup& g = group->second;
    int count = g.dropminnumber();
    if (count <= 0) return award;
    if (g.dropminnumber() < g.dropmaxnumber())
        count = engine::Random::Range(g.dropminnumber(), g.dropmaxnumber());
    std::vector<int32_t> ids(g.dropitemids().begin(), g.dropitemids().end());
    std::vector<int32_t> rates(g.dropitemrates().begin(), g.dropitemrates().end());
    for (int i = 0; i < count; ++i) award.push_back(GetDropItemID(root, ids, rates, weaponAllowsParts));
    return award;
}

}  // namespace tarnix
