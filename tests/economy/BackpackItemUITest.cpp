// The backpack's cells: their looks, equipping, the fragments being collected and the day's fragment ad.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/KPAdManager.h"
#include "economy/WeaponPanelsFixture.h"
#include "engine/PlayerPrefs.h"
#include "screens/UIManager.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Weapon 1 is in use and 3 is merely owned. Equipping 3 swaps their looks, and the type tabs then
// have to swap whole sets of cells without rebuilding them.
TEST_F(WeaponPanels, BackpackCellsShowTheirLookAndEquipOwnedWeapons) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(3);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    auto look = [&](int32_t id) {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c->look;
        // An id without a cell gives Error, so a missing cell fails the comparison.
        return economy::CellLook::Error;
    };
    EXPECT_EQ(look(1), economy::CellLook::Equipped);
    EXPECT_EQ(look(3), economy::CellLook::Got);
    for (auto& c : bag->cells)
        if (c->weaponId == 3) {
            Press(c->btn);  // selected: its equip action shows
            EXPECT_TRUE(c->go_Equip->activeSelf());
            Press(c->btn_Equip);
            EXPECT_FALSE(c->go_Equip->activeSelf());
        }
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(look(3), economy::CellLook::Equipped);
    // The cell that lost the equipped mark has to be redrawn too, not just the one pressed.
    EXPECT_EQ(look(1), economy::CellLook::Got);
    // A copy, because the tab press puts the shotguns' cells into bag->cells. Comparing with it
    // later shows that the same cell objects came back.
    const auto rifles = bag->cells;
    Press(bag->btn_Shotgun);
    ASSERT_EQ(bag->cells.size(), 10u);
    EXPECT_EQ(bag->cells[0]->weaponId, 23);
    EXPECT_EQ(bag->cells[1]->weaponId, 27) << "the shotguns' show order";
    for (auto& c : rifles) EXPECT_FALSE(c->gameObject().activeSelf()) << "kept, hidden";
    Press(bag->btn_Riflt);
    EXPECT_EQ(bag->cells, rifles) << "each type's cells are built once";
    for (auto& c : rifles) EXPECT_TRUE(c->gameObject().activeSelf());
}

TEST_F(WeaponPanels, BackpackCellsCountFragmentsBeingCollectedAndComplete) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    economy::BackpackItemUI* cell = nullptr;
    // Takes a cell that can show a partial count: not the weapon in use, needing more than seven
    // fragments so that seven is short of full, and without an ad price, which has a look of its
    // own. The last match is the one used.
    for (auto& c : bag->cells)
        if (c && c->weaponId != 1 && economy::WeaponDesign(c->weaponId)->maxfragmentcount() > 7 &&
            !screens::UIManager::HasAdRewardPrice(c->weaponId))
            cell = c.get();
    ASSERT_TRUE(cell);
    const int32_t most = economy::WeaponDesign(cell->weaponId)->maxfragmentcount();
    p.weapons()[cell->weaponId] = pd::Inactive;
    p.SetFragmentCounts(cell->weaponId, 7);
    // The state and the count were changed behind the cell's back, so it has to be refreshed
    // before it shows them.
    cell->Refresh();
    EXPECT_TRUE(cell->collecting->activeSelf());
    EXPECT_FALSE(cell->collected->activeSelf());
    EXPECT_EQ(cell->text_collecting->text(), fmt::format("7/{}", most));
    // For a weapon that needs 40 fragments, 7 gives the text 7/40 and a slider value of 0.175.
    EXPECT_FLOAT_EQ(cell->collectingSlider->value(), 7.0f / static_cast<float>(most));
    p.weapons()[cell->weaponId] = pd::InStock;
    cell->Refresh();
    EXPECT_FALSE(cell->collecting->activeSelf());
    EXPECT_TRUE(cell->collected->activeSelf());
    // The stored count is still 7. A weapon in stock shows its full count because of its state,
    // whatever number is stored.
    EXPECT_EQ(cell->text_collected->text(), fmt::format("{}/{}", most, most));
}

// The test walks the offer through three stages: badge, loading without an answer, and a watched
// ad. Fragments, the view count and the day's mark may change only in the last one.
TEST_F(WeaponPanels, TheDaysFragmentWeaponPaysItsFragmentsOnlyForAWatchedAd) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.weapons()[14] = pd::Inactive;
    const std::string today = morlen::KPAdManager::TodayText();
    // Fixes the day's weapon before the panel opens, so the offer falls on a known cell.
    p.SetDayAdWeapon(today, 14);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->adWeapon, 14);
    economy::BackpackItemUI* cell = nullptr;
    for (auto& c : bag->cells)
        if (c && c->weaponId == 14) cell = c.get();
    ASSERT_TRUE(cell && cell->go_randomAd && cell->go_RandomAd);
    // The two fields differ only in the case of one letter: go_randomAd is the badge of an
    // unselected cell, go_RandomAd the offer shown once it is selected. They trade places on the
    // press.
    EXPECT_TRUE(cell->go_randomAd->activeSelf()) << "the badge on the cell not selected";

    // Selected: the offer of ten fragments (forty are missing), nothing paid yet.
    Press(cell->btn);
    EXPECT_TRUE(cell->go_RandomAd->activeSelf());
    EXPECT_FALSE(cell->go_randomAd->activeSelf());
    EXPECT_EQ(cell->fragmentCount->text(), "x10");
    EXPECT_EQ(p.GetFragmentCounts(14), 0);

    // No ad comes: one request while it loads, the watchdog gives up, nothing is recorded.
    ad->outcome = ecotest::ScriptedProvider::TimeOut;
    const int before = ad->fakeRequests;
    Press(cell->btn_RnadomAd);
    EXPECT_TRUE(cell->loading->activeSelf());
    EXPECT_FALSE(cell->watchVideo->activeSelf());
    // A second press while the first request loads must be dropped, so the count rises by one, not
    // two.
    Press(cell->btn_RnadomAd);
    EXPECT_EQ(ad->fakeRequests, before + 1);
    // With the callback gone no answer can arrive, and only the watchdog can end the loading. The
    // 5.2 seconds carry the clock past its limit.
    ad->pendingFake = nullptr;
    Seconds(5.2f);
    EXPECT_FALSE(cell->loading->activeSelf());
    EXPECT_TRUE(cell->watchVideo->activeSelf());
    EXPECT_EQ(p.GetFragmentCounts(14), 0);
    EXPECT_EQ(p.WatchedAdCount(), 0);

    // Watched: the fragments, one view and today's mark, and the offer ends for the day.
    ad->outcome = ecotest::ScriptedProvider::Complete;
    Press(cell->btn_RnadomAd);
    EXPECT_EQ(p.GetFragmentCounts(14), 10);
    EXPECT_EQ(p.WatchedAdCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(economy::DAY_WEAPON_AD), today);
    EXPECT_EQ(bag->adWeapon, -1);
    EXPECT_FALSE(cell->go_RandomAd->activeSelf());
    // Removes the panel at once, and cell with it, so neither is used afterwards. The new panel
    // can know of the view only from what was stored.
    engine::DestroyImmediate(&bag->gameObject());
    auto* again = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->adWeapon, -1) << "one view a day";
}

TEST_F(WeaponPanels, BackpackCellsWearTheirBackgroundHighlightAndAdPriceLock) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(3);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    auto cell = [&](int32_t id) -> economy::BackpackItemUI* {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    };
    economy::BackpackItemUI *inUse = cell(1), *got = cell(3), *collecting = nullptr;
    // The day's ad weapon is passed over because its cell also carries the ad badge, which would
    // change the exact string expected below.
    for (auto& c : bag->cells)
        if (!collecting && c->look == economy::CellLook::Collecting && c->weaponId != bag->adWeapon)
            collecting = c.get();
    ASSERT_TRUE(inUse && got && collecting);
    // Shows names the parts on show in one string. Comparing it whole also catches a part that
    // should be hidden, which single checks would miss.
    EXPECT_EQ(inUse->Shows(), "common_gain select_gain acquired equipLogo") << "opened on the weapon in use";
    EXPECT_EQ(inUse->text_weaponName->text(), economy::WeaponDesign(1)->name());
    EXPECT_EQ(got->Shows(), "common_gain acquired");
    EXPECT_EQ(collecting->Shows(), "common_notGain");
    Press(got->btn);
    EXPECT_EQ(got->Shows(), "common_gain select_gain acquired go_Equip equip_EN");
    EXPECT_EQ(inUse->Shows(), "common_gain acquired equipLogo") << "the highlight moved";
    Press(collecting->btn);
    // The highlight follows the background: select_gain on a weapon the player has, select_notGain
    // on one still to get.
    EXPECT_EQ(collecting->Shows(), "common_notGain select_notGain");
    EXPECT_EQ(got->Shows(), "common_gain acquired");
    // The ad-price weapon locks its button while the ad-price weapons screen is closed (the player proxy's
    // highest level reads 1).
    economy::BackpackItemUI* adPrice = cell(31);
    ASSERT_TRUE(adPrice);
    EXPECT_EQ(adPrice->look, economy::CellLook::AdPriceNotGot);
    Press(adPrice->btn);
    EXPECT_EQ(adPrice->Shows(), "common_notGain select_notGain AdColleting go_ByAd btn_lock");
}
