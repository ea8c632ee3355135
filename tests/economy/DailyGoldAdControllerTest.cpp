// The daily gold panel: its five paid steps, a failed ad and an answer after closing.
#include <gtest/gtest.h>

#include "economy/DailyGoldAdController.h"
#include "economy/DailyGoldItemCtrl.h"
#include "economy/KPAdManager.h"
#include "economy/WeaponPanelsFixture.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

using ecotest::WeaponPanels;
using tarnix::Player;

// Each completed ad pays the current step's gold and moves the mark one step on. After the fifth
// no step is current, and a further press must neither request an ad nor pay.
TEST_F(WeaponPanels, DailyGoldPanelPaysFiveStepsThenStops) {
    SetMaxLevel(20);  // its stage row holds 2.5
    Player& p = Player::instance();
    p.SetCoins(0);
    auto* panel = Open<economy::DailyGoldAdController>(economy::DailyGoldAdController::Path);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->itemCtrls.size(), 5u);
    // One character per step: C for the current one, v for a paid one and a dot for one still to
    // come.
    auto state = [&] {
        std::string s;
        for (auto& c : panel->itemCtrls)
            s += c->curItemBg->activeSelf() ? 'C' : c->ok->activeSelf() ? 'v' : '.';
        return s;
    };
    EXPECT_EQ(state(), "C....");
    EXPECT_FLOAT_EQ(panel->barValue, 0);
    // Without a number background the current step's number and amount are dark, the others white.
    auto colours = [&] {
        std::string s;
        for (auto& c : panel->itemCtrls) {
            const bool dark = c->goldNumber->color() == economy::DailyGoldItemCtrl::blackCol;
            EXPECT_EQ(c->indexNumber->color() == economy::DailyGoldItemCtrl::blackCol, dark);
            // A colour that is neither dark nor white becomes a question mark, which no expected
            // string contains.
            s += dark ? 'd' : c->goldNumber->color() == engine::Color::white() ? 'w' : '?';
        }
        return s;
    };
    EXPECT_EQ(colours(), "dwwww");
    EXPECT_EQ(panel->itemCtrls[0]->goldNumber->text(),
              std::to_string(morlen::KPAdManager::Instance()->GetDailyGold(0)));
    double expected = 0;
    const char* after[] = {"vC...", "vvC..", "vvvC.", "vvvvC", "vvvvv"};
    for (int i = 0; i < 5; ++i) {
        // Steps count from 0 in GetDailyGold but from 1 in the ad's tag, so the first press pays
        // GetDailyGold(0) under the tag ending in 1.
        expected += morlen::KPAdManager::Instance()->GetDailyGold(i);
        Press(panel->btnAd);
        EXPECT_EQ(state(), after[i]) << i;
        std::string lit = after[i];
        // Derives the colours from the state: vC... becomes wdwww, and the finished row becomes
        // all white.
        for (char& ch : lit) ch = ch == 'C' ? 'd' : 'w';
        EXPECT_EQ(colours(), lit) << i;
        EXPECT_DOUBLE_EQ(p.coins(), expected) << i;
        EXPECT_EQ(panel->lastTag, "KP_DAILY_GOLD_" + std::to_string(i + 1));
        EXPECT_FALSE(panel->goLoading->activeSelf());
    }
    // The value runs past 1, so it is not limited to the range from 0 to 1.
    EXPECT_FLOAT_EQ(panel->barValue, 1.25f);
    const int requests = ad->requests;
    Press(panel->btnAd);
    EXPECT_EQ(ad->requests, requests) << "a sixth press is ignored";
    EXPECT_DOUBLE_EQ(p.coins(), expected);
}

// Uses the portrait panel. A skipped ad must leave the day's count at 0 and free the button again,
// so the later answer still pays the first step.
TEST_F(WeaponPanels, DailyGoldFailureAndAnAnswerAfterClosing) {
    SetMaxLevel(20);
    Player& p = Player::instance();
    p.SetCoins(0);
    auto* panel = Open<economy::DailyGoldAdController>(economy::DailyGoldAdController::PortraitPath);
    ASSERT_TRUE(panel);
    // The panel writes its tip on the bar held in UIManager::uiTips, so the test builds a minimal
    // bar with a text and puts it there before the ad fails.
    auto* bar = engine::GameObject::Create("Tips")->AddComponent<screens::UITips>();
    bar->tipWords =
        engine::Ref<engine::Text>(engine::GameObject::Create("Words")->AddComponent<engine::Text>());
    screens::UIManager::uiTips = engine::Ref<screens::UITips>(bar);
    ad->outcome = ecotest::ScriptedProvider::Skip;
    Press(panel->btnAd);
    EXPECT_TRUE(panel->noAdTipShown);
    EXPECT_EQ(bar->tipWords->text(), "PLEASE TRY AGAIN LATER") << "on the shared tip bar";
    EXPECT_EQ(morlen::SaveManager::Instance()->globalConfig.todayCount, 0);
    EXPECT_TRUE(panel->btnAd->interactable());

    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    Press(panel->btnAd);
    EXPECT_FALSE(panel->btnAd->interactable()) << "loading";
    Press(panel->btnClose);
    // The panel was closed while its ad was loading, so what follows is read from the save manager
    // and the player, not from the panel.
    Seconds(0.1f);
    ASSERT_TRUE(ad->pending);
    ad->pending(true, "someitem", 1);
    EXPECT_EQ(morlen::SaveManager::Instance()->globalConfig.todayCount, 1);
    // The amount is that of step 0, since the skipped ad did not move the step on.
    EXPECT_DOUBLE_EQ(p.coins(), morlen::KPAdManager::Instance()->GetDailyGold(0));
}
