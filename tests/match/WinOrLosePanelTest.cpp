// The result panel: the level reward paid once by the count panel, a won weapon, and the back button.
#include <gtest/gtest.h>

#include "economy/PurchaseSuccess.h"
#include "match/ResultsFixture.h"
#include "match/WinOrLosePanel.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/UnlockPanel3D.h"
#include "screens/WeaponUnlockInfo3D.h"

using resulttest::Result;
using resulttest::Results;
using tarnix::Player;
using Zt::Data::PlayerShootParam;
using Zt::Data::ShootPhase;
using Zt::Data::WinOrLose;

namespace {

// Plays a level, opens the result panel on a gold win and follows the reward until it is taken or
// left. Currency is paid by a press on the settle's button and a weapon by the button of the
// unlock view, and in both cases the level's gain count rises only on a take. That count and the
// weapon's ownership decide what the next win offers. Panels close themselves along the way, so
// the tests hold them through engine::Ref where they must ask later whether they still exist.
TEST_F(Results, TheLevelRewardIsGainedOnlyWhenTheCountPanelPays) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "left before taking");
        // The player outlives a pass, and the first one leaves the count at 1, so it goes back to
        // 0 for the second.
        Player::instance().SetLevelRewardGainCount(12, 0);
        Play(12);
        // Read after the level is played, so the difference is what the panel itself pays.
        const int dollars = Player::instance().dollars(), diamonds = Player::instance().diamonds();
        auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        ASSERT_TRUE(panel);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        EXPECT_TRUE(panel->isUnlock);
        EXPECT_FALSE(panel->btnBack->gameObject().activeSelf()) << "the way on waits for the reward";
        Seconds(3.5f);
        ASSERT_TRUE(panel->settle->gameObject().activeSelf());
        EXPECT_TRUE(panel->btnBack->gameObject().activeSelf());
        if (take) {
            // Pressed twice on purpose: the balance may rise by 300 and 5 only once, and the count
            // must stop at 1.
            Press(panel->settle->clickToReceive);
            Press(panel->settle->clickToReceive);
            EXPECT_EQ(Player::instance().dollars(), dollars + 300);
            EXPECT_EQ(Player::instance().diamonds(), diamonds + 5);
            EXPECT_EQ(Player::instance().GetLevelRewardGainCount(12), 1);
            EXPECT_EQ(panel->CoinTxt->text(), Global::CurrencyScaleConversion(dollars + 300));
        } else {
            // Leaving by the back button pays nothing and keeps the count at 0, which is what
            // leaves the reward due.
            Press(panel->btnBack);
            Seconds(0.1f);
            EXPECT_EQ(Player::instance().dollars(), dollars);
            EXPECT_EQ(Player::instance().GetLevelRewardGainCount(12), 0) << "offered again on the next win";
        }
        // Looked up again instead of using `panel`, which may already be destroyed after the back
        // button. Whatever is left goes now, so the next pass starts with no old panel.
        if (auto* left = engine::FindObjectOfType<WinOrLosePanel>(true))
            engine::DestroyImmediate(&left->gameObject());
    }
}

TEST_F(Results, AWonWeaponIsShownMarkedNewAndOwnedOnceTaken) {
    // `owned` drives most of the checks: for weapon 2 it means no arrow, a gain count of 1 and a
    // success window; for weapon 3 the reverse.
    struct Row {
        const char* what;
        int level, weapon;
        bool owned;  // after the view's button
    };
    const Row rows[] = {
        {"a gift: the button takes it", 13, 2, true},
        {"too dear: the button only goes on", 14, 3, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Emptied for each row, so a trace found later belongs to this row.
        traced.clear();
        // A fixed 100 lets the row check that neither button spends anything.
        Player::instance().SetDollars(100);
        Play(r.level);
        auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        ASSERT_TRUE(panel);
        // The raw pointer cannot tell whether its object was destroyed; the Ref tests false once
        // it is.
        engine::Ref<WinOrLosePanel> ref(panel);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        ASSERT_TRUE(panel->unlockPanel3D);
        engine::Ref<UnlockPanel3D> unlock = panel->unlockPanel3D;
        EXPECT_TRUE(panel->isUnlockWeapon);
        // The mark is already there before any time passes or a button is pressed, so showing the
        // result sets it, not the take.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("W" + std::to_string(r.weapon), 0), -1) << "marked new";
        Seconds(3.5f);
        WeaponUnlockInfo3D* view = unlock->weaponUnlockInfo.get();
        ASSERT_TRUE(view && view->gameObject().activeInHierarchy());
        EXPECT_EQ(view->weaponName->text(), "W" + std::to_string(r.weapon));
        EXPECT_EQ(view->go_Arrow->activeSelf(), !r.owned);
        // The same button serves both rows: it makes weapon 2 owned but leaves weapon 3 unowned,
        // with the balance at 100 either way.
        Press(view->btnPurchase);
        Seconds(0.1f);
        EXPECT_EQ(Player::instance().IsWeaponOwn(r.weapon), r.owned);
        EXPECT_EQ(Player::instance().dollars(), 100) << "nothing paid";
        EXPECT_EQ(Player::instance().GetLevelRewardGainCount(r.level), r.owned ? 1 : 0)
            << "a reward not taken is offered again";
        EXPECT_EQ(Traced("UnPack/Gain_weaponNew: open"), r.owned);
        // A taken weapon brings up a success window, which is closed here before the unlock view
        // is expected to be gone.
        if (r.owned) {
            auto* got = engine::FindObjectOfType<economy::PurchaseSuccess>();
            ASSERT_TRUE(got);
            Press(got->btnClose);
            Seconds(0.1f);
        }
        EXPECT_FALSE(unlock) << "the view closes";
        EXPECT_FALSE(panel->isUnlockWeapon);
        ASSERT_TRUE(ref) << "the result panel stays";
        // Closing the unlock view leaves the result panel standing, so it is removed by hand
        // before another is opened.
        engine::DestroyImmediate(&panel->gameObject());

        // The next win of the level: a taken weapon is not given again.
        traced.clear();
        // A second win of the same level: weapon 2 is now owned and isUnlockWeapon stays false,
        // while weapon 3 was not taken and is offered again.
        panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
        panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
        Seconds(3.5f);
        EXPECT_EQ(panel->isUnlockWeapon, !r.owned);
        // Fails only when the weapon is owned and the reward trace appears; for the weapon not
        // taken it asks nothing.
        EXPECT_FALSE(Traced("Unpack/WinOrFai_lPanel: level reward weapons") && r.owned);
        engine::DestroyImmediate(&panel->gameObject());
        Clear();
    }
}

// Back works in two steps: the first press closes the unlock view and its carousel, the second the
// result panel. `readies` stays 0 after the first and becomes 1 with the second, so the way on
// opens only when the panel itself goes.
TEST_F(Results, BackClosesTheUnlockViewBeforeLeavingTheResult) {
    Player::instance().SetDollars(0);
    Play(14);
    auto* panel = Open<WinOrLosePanel>(WinOrLosePanel::Path);
    ASSERT_TRUE(panel);
    engine::Ref<WinOrLosePanel> ref(panel);
    panel->showWinOrLose(Result(WinOrLose::Win, ShootPhase::Gold, 100), nullptr);
    Seconds(3.5f);
    // All three objects are held by Ref, because each is asked after a press whether it is still
    // there.
    engine::Ref<UnlockPanel3D> unlock = panel->unlockPanel3D;
    ASSERT_TRUE(unlock && unlock->scrollView3D);
    engine::Ref<screens::ScrollView3DUtil> carousel = unlock->scrollView3D;
    panel->BackBtnOnClick();
    Seconds(0.1f);
    EXPECT_FALSE(unlock);
    EXPECT_FALSE(carousel) << "the carousel goes with the view";
    EXPECT_TRUE(ref);
    EXPECT_EQ(readies, 0);
    panel->BackBtnOnClick();
    Seconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(readies, 1);
}

}  // namespace
