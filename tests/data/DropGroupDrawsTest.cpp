// Drop-group draws with seeded random sources: roll tables, zero weights, single drops over a run and awards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/DropGroupDraws.h"
#include "engine/Debug.h"
#include "engine/Random.h"

namespace {

using tarnix::DropGroupDraws;
using tarnix::data::GamePredata;

// Each test gets a new fixture and so an empty root: it has only the items and groups it adds
// itself.
class Drops : public ::testing::Test {
  protected:
    void Item(int id, bool unique = false) {
        auto& item = (*root.mutable_itemdatas())[id];
        item.set_id(id);
        item.set_uniquedrop(unique);
    }
    // Ids and rates belong together by position. Both are appended, so a second call for the same
    // id makes the lists longer instead of replacing them.
    void Group(int id, std::vector<int32_t> ids, std::vector<int32_t> rates, int min, int max) {
        auto& g = (*root.mutable_dropgroupdatas())[id];
        g.set_id(id);
        for (int32_t i : ids) g.add_dropitemids(i);
        for (int32_t r : rates) g.add_dropitemrates(r);
        g.set_dropminnumber(min);
        g.set_dropmaxnumber(max);
    }
    std::map<int32_t, int> Frequencies(int groupId, int draws, bool allowParts = true) {
        std::map<int32_t, int> seen;
        for (int i = 0; i < draws; ++i) {
            // A new run for each draw, so neither the group's maximum nor an already dropped
            // unique item influences the next one.
            DropGroupDraws run;
            ++seen[run.HandleDropInMany(root, groupId, allowParts)];
        }
        return seen;
    }
    GamePredata root;
};

TEST_F(Drops, RollsPickTheFirstEntryWhoseRunningTotalExceedsThem) {
    const std::vector<int32_t> rates{50, 30, 20};
    for (int roll = 0; roll < 100; ++roll) {
        // Running totals are 50, 80 and 100, so rolls 0-49 give index 0, 50-79 index 1 and 80-99
        // index 2.
        int expected = roll < 50 ? 0 : roll < 80 ? 1 : 2;
        ASSERT_EQ(DropGroupDraws::IndexByRoll(rates, roll), expected) << roll;
    }
    // Totals are 0, 5, 5, 10. Roll 0 does not fall below the first total, so an entry of weight
    // zero is never picked; roll 10 equals the full total and finds nothing.
    const std::vector<int32_t> withZero{0, 5, 0, 5};
    EXPECT_EQ(DropGroupDraws::IndexByRoll(withZero, 0), 1);
    EXPECT_EQ(DropGroupDraws::IndexByRoll(withZero, 5), 3);
    EXPECT_EQ(DropGroupDraws::IndexByRoll(withZero, 10), -1);
}

TEST_F(Drops, WeightsShareTheDrawsAndAnIdOfZeroIsNothing) {
    Item(5);
    Group(1, {5, 0}, {1, 3}, 0, 1);
    engine::Random::InitState(99);
    auto seen = Frequencies(1, 4000);
    // Weight 1 of 4 makes 1000 of 4000 draws. The standard deviation is about 27, so 120 leaves
    // ample room.
    EXPECT_NEAR(seen[5], 1000, 120);
    EXPECT_EQ(seen[5] + seen[0], 4000);
}

TEST_F(Drops, AllZeroWeightsLogAndDropNothing) {
    Item(5);
    Group(1, {5, 6}, {0, 0}, 1, 3);
    engine::LogCapture log;
    DropGroupDraws run;
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DropGroupManager GetDropItemID maxRate is 0"));
    // The award is a single 0, not an empty list, which is what an unknown group gives.
    EXPECT_EQ(DropGroupDraws::HandleMoreDropInOnce(root, 1, true), (std::vector<int32_t>{0}));
}

TEST_F(Drops, AGroupServesAtMostItsMaximumOfSingleDropsInARun) {
    Item(5);
    Group(1, {5}, {1}, 0, 2);
    DropGroupDraws run;
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 5);
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 5);
    // The third draw is over the maximum of 2. It gives 0 and does not raise the count.
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 0);
    EXPECT_EQ(run.state().at(1).mCurDropCount, 2);
    run.ClearCurData();
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 5);
    Group(2, {5}, {1}, 0, 0);
    EXPECT_EQ(run.HandleDropInMany(root, 2, true), 0);
}

TEST_F(Drops, AUniqueItemComesOnceInARunAndOnceInAnAward) {
    Item(8, true);
    Item(9);
    // At 1000 to 1 the unique item would come up almost every time if it stayed in the lists. The
    // maximum of 50 is well above the 20 draws, so it does not cut them short.
    Group(1, {8, 9}, {1000, 1}, 0, 50);
    DropGroupDraws run;
    engine::Random::InitState(4);
    std::vector<int32_t> drops;
    for (int i = 0; i < 20; ++i) drops.push_back(run.HandleDropInMany(root, 1, true));
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 8), 1);
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 9), 19);

    Group(2, {8, 9}, {1000, 1}, 5, 5);
    auto award = DropGroupDraws::HandleMoreDropInOnce(root, 2, true);
    EXPECT_EQ(award.size(), 5u);
    EXPECT_EQ(std::count(award.begin(), award.end(), 8), 1);
    // Each award draws from a fresh copy, and the run's state stays as it was.
    auto again = DropGroupDraws::HandleMoreDropInOnce(root, 2, true);
    EXPECT_EQ(std::count(again.begin(), again.end(), 8), 1);
    // Awards are static and leave no entry for group 2 in the run, so they do not use up its
    // drops.
    EXPECT_EQ(run.state().count(2), 0u);
}

TEST_F(Drops, AwardSizesRunFromTheMinimumToBelowTheMaximum) {
    Item(5);
    auto sizes = [&](int min, int max) {
        Group(3, {5}, {1}, min, max);
        std::set<std::size_t> seen;
        for (int i = 0; i < 200; ++i) seen.insert(DropGroupDraws::HandleMoreDropInOnce(root, 3, true).size());
        // Group appends to an existing row, so the row is erased before the next pair of bounds.
        root.mutable_dropgroupdatas()->erase(3);
        return seen;
    };
    EXPECT_EQ(sizes(2, 4), (std::set<std::size_t>{2, 3}));
    EXPECT_EQ(sizes(3, 3), (std::set<std::size_t>{3}));
    EXPECT_EQ(sizes(1, 3), (std::set<std::size_t>{1, 2}));
    // A minimum of 0 always gives an empty award, even with a maximum of 3.
    EXPECT_EQ(sizes(0, 3), (std::set<std::size_t>{0}));
    // With the maximum below the minimum, the minimum decides.
    EXPECT_EQ(sizes(4, 2), (std::set<std::size_t>{4}));
}

TEST_F(Drops, GunPartsDoNotDropForAWeaponWithoutParts) {
    for (int id : {6, 7, 10}) Item(id, id == 7);
    Group(1, {6, 7, 10}, {1, 1, 1}, 0, 100);
    engine::Random::InitState(1);
    for (auto& [item, n] : Frequencies(1, 300, false)) EXPECT_EQ(item, 0);
    // Item 7 is unique: its first pick still takes it out of the run's copy.
    DropGroupDraws run;
    std::vector<int32_t> ids{7}, rates{1};
    EXPECT_EQ(DropGroupDraws::GetDropItemID(root, ids, rates, false), 0);
    // The picked entry is set to 0 in the caller's own lists, not removed, so the other positions
    // stay valid. This happens even though the draw itself gave 0.
    EXPECT_EQ(ids, (std::vector<int32_t>{0}));
    EXPECT_EQ(rates, (std::vector<int32_t>{0}));
    std::vector<int32_t> partIds{6}, partRates{1};
    EXPECT_EQ(DropGroupDraws::GetDropItemID(root, partIds, partRates, true), 6);
}

TEST_F(Drops, MissingGroupsAndItemsAreLogged) {
    engine::LogCapture log;
    DropGroupDraws run;
    // Group 0 gives no drop; the message checked below is the one for 44.
    EXPECT_EQ(run.HandleDropInMany(root, 0, true), 0);
    EXPECT_EQ(run.HandleDropInMany(root, 44, true), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DropGroupManager HandleDropInMany dropID is not exist:44"));
    // For an unknown group an award is empty, where a single drop gives 0. Its error carries the
    // same HandleDropInMany text.
    EXPECT_TRUE(DropGroupDraws::HandleMoreDropInOnce(root, 45, true).empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DropGroupManager HandleDropInMany dropID is not exist:45"));
    EXPECT_TRUE(DropGroupDraws::HandleMoreDropInOnce(root, -1, true).empty());
    // An item id without a row is logged and still given.
    Group(1, {33}, {1}, 0, 1);
    EXPECT_EQ(run.HandleDropInMany(root, 1, true), 33);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "DropGroupManager GetDropItemID itemID is not exist :33"));
}

}  // namespace
