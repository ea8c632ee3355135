// The backpack build's result panel: the reward track's markers, what reaching a dot pays or opens, the win
// buttons and the replay.
#include <gtest/gtest.h>

#include "match/BattleResultPanel.h"
#include "match/ResultsFixture.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// A track shows one block of ten levels, and a level's dot is its place in the block: 14 is dot 4
// and 36 is dot 6.
TEST_F(Results, TheTrackShowsTheMarkersOfTheBlock) {
    struct Row {
        int maxLevel;
        std::vector<int> boxes, keys, coins;
        std::vector<int> collected;  // dots shown collected on a new reward level
    };
    const Row rows[] = {
        {7, {5, 10}, {}, {}, {5}},  // the first ten: boxes only (dot 5 passed)
        {14, {3, 8, 10}, {1, 4, 7}, {}, {3}},
        {36, {3, 8, 10}, {1, 4, 7}, {6}, {3}},  // a coin from 31 on
    };
    // The collected dots follow from the new dot. At level 14 the marker stands on dot 4, so box 3
    // counts as collected and boxes 8 and 10 do not; key 1 is also behind it but is not held.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.maxLevel);
        Play(r.maxLevel);
        auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
        ASSERT_TRUE(panel);
        panel->InitLevels(r.maxLevel, r.maxLevel);
        panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        std::vector<int> boxes, keys, coins, collected;
        for (const auto& item : panel->Items) {
            // Whatever is neither a box nor a key lands in the coins, so an unexpected item type
            // would show up there.
            auto& list = item->ItemType == SettleRewardType::Box   ? boxes
                         : item->ItemType == SettleRewardType::Key ? keys
                                                                   : coins;
            list.push_back(item->Index);
            if (item->complete) collected.push_back(item->Index);
        }
        EXPECT_EQ(boxes, r.boxes);
        EXPECT_EQ(keys, r.keys);
        EXPECT_EQ(coins, r.coins);
        EXPECT_EQ(collected, r.collected) << "keys not held, boxes behind the new dot";
        engine::DestroyImmediate(&panel->gameObject());
    }
}

// Each row sets the keys held and the stored reward level, plays one win through the panel and
// compares the keys, the opened path and the stored level afterwards.
TEST_F(Results, ReachingADotPaysOrOpensItsReward) {
    struct Row {
        const char* what;
        int level, maxLevel, keysBefore;
        bool dropKey;
        int storedBefore;
        int keysAfter;
        std::string opened;
        int stored;  // "REWARD_MAX_LEVEL" after
    };
    // Level 14 is key dot 4, level 20 is box dot 10. The first two rows differ only in the key
    // target: without it the stored level stays at 13, so the dot still counts as new and the same
    // level can pay later. Level 13 is a box dot already passed, yet a key target pays a key
    // there, and the stored 14 is not lowered.
    const Row rows[] = {
        {"a new key dot without a key target: nothing paid", 14, 14, 0, false, 13, 0, "", 13},
        {"a new key dot with a key target: one key", 14, 14, 0, true, 13, 1, "", 14},
        {"the third key opens the slot machine", 14, 14, 2, true, 13, 3, "UnPack/SlotMachine", 14},
        {"a new box dot opens the reward box", 20, 20, 0, false, 19, 0, "UnPack/RewardBoxView", 20},
        {"the first box of the first ten", 5, 5, 0, false, 4, 0, "UnPack/RewardBoxView", 5},
        {"an old level with a key target pays a key again", 13, 14, 1, true, 14, 2, "", 14},
        {"the level replayed with a key target pays a key again", 14, 14, 0, true, 14, 1, "", 14},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Play(r.level);
        Player::instance().SetKeys(r.keysBefore);
        engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, r.storedBefore);
        const PlayerShootParam won = Result(WinOrLose::Win, ShootPhase::Gold, 100, r.dropKey);
        // The main screen picks this panel by the same rules.
        EXPECT_EQ(BattleResultPanel::TrackPays(won, r.level, r.maxLevel, r.storedBefore),
                  r.keysAfter > r.keysBefore || !r.opened.empty());
        // A lost match pays nothing, even with the key target hit.
        EXPECT_FALSE(BattleResultPanel::TrackPays(Result(WinOrLose::Lose, ShootPhase::Fail, 0, r.dropKey),
                                                  r.level, r.maxLevel, r.storedBefore));
        auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
        ASSERT_TRUE(panel);
        panel->InitLevels(r.level, r.maxLevel);
        // The reference turns false once the panel is destroyed, so it is checked before the plain
        // pointer is used again after the wait.
        engine::Ref<BattleResultPanel> ref(panel);
        panel->ShowWinOrLose(won, nullptr);
        EXPECT_FALSE(panel->buttonsLive) << "the buttons wait for the track";
        Seconds(5);
        ASSERT_TRUE(ref);
        EXPECT_EQ(Player::instance().Keys(), r.keysAfter);
        EXPECT_EQ(panel->opened, r.opened);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Global::rewardMaxLevel, 0), r.stored);
        // With the reward box open, the state of the buttons is left unchecked.
        if (r.opened != "UnPack/RewardBoxView") {
            EXPECT_TRUE(panel->buttonsLive);
        }
        // Clears the screen for the next row, which opens the panel anew.
        Clear();
    }
}

TEST_F(Results, TheWinButtonsLeadOnOnlyOnceLive) {
    Play(14);
    // A stored 13 makes level 14 a new dot, so the marker has a way to walk and the buttons start
    // dead.
    engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, 13);
    auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<BattleResultPanel> ref(panel);
    panel->InitLevels(14, 14);
    panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
    Press(panel->BtnNext);
    // The same 0.1 s is enough for the panel to close after the live press below, so its survival
    // here means that the press was ignored.
    Seconds(0.1f);
    EXPECT_TRUE(ref) << "dead while the marker walks";
    Seconds(2);
    ASSERT_TRUE(panel->buttonsLive);
    Press(panel->BtnNext);
    Seconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(readies, 1);
    // The next level after the 14 just won.
    EXPECT_EQ(Global::currLevel, 15);
}

TEST_F(Results, AReplayStartsTheLevelWithoutThePanelOverIt) {
    Play(13);
    // The stored 14 is already past level 13, so there is no new dot to walk to and the buttons
    // are live at once, without a frame stepped.
    engine::PlayerPrefs::SetInt(Global::rewardMaxLevel, 14);
    auto* panel = Open<BattleResultPanel>(BattleResultPanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<BattleResultPanel> ref(panel);
    panel->InitLevels(13, 14);
    int replays = 0;
    // The second argument is the replay callback; the tests that do not press that button pass
    // null.
    panel->ShowWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), [&] { ++replays; });
    ASSERT_TRUE(panel->buttonsLive);
    Press(panel->BtnReplay);
    Seconds(0.1f);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(ref) << "left over the match it would take the match's touches";
}

}  // namespace
