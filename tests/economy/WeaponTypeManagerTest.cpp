// The weapon shop's tabs: their cells shown one per frame, and an ad-view weapon's mask during the
// count-down.
#include <gtest/gtest.h>

#include "economy/WeaponItemUI.h"
#include "economy/WeaponPanelsFixture.h"
#include "economy/WeaponShopPanel.h"
#include "economy/WeaponTypeManager.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "screens/UIManager.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Runs the reveal of two tabs frame by frame, then follows the mask of weapon 9 through a
// count-down.
TEST_F(WeaponPanels, ShopShowsATabsCellsOnePerFrameAndMasksAnAdViewWeaponDuringTheCountDown) {
    Player& p = Player::instance();
    // 9 is paid in ad views.
    p.weapons()[9] = pd::InStock;
    screens::UIManager::IsAdCountDown = true;
    screens::UIManager::coolingTime = 4;
    // The shop is instantiated by hand and given just 0.1 seconds, so the first count catches the
    // reveal partway.
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/ShopPanel");
    ASSERT_TRUE(bp);
    auto* shop = engine::Instantiate(bp)->GetComponent<economy::WeaponShopPanel>();
    ASSERT_TRUE(shop);
    Seconds(0.1f);
    ASSERT_TRUE(shop->typeManager);
    auto& tm = *shop->typeManager;
    // Counts the active cells of the tab now shown. It reads the manager's list at each call, so
    // it follows a change of tab.
    auto active = [&] {
        std::size_t n = 0;
        for (auto& c : tm.cells) n += c && c->gameObject().activeSelf();
        return n;
    };
    ASSERT_GT(tm.cells.size(), 4u);
    EXPECT_LT(active(), tm.cells.size()) << "not all at once";
    const std::size_t early = active();
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(active(), early + 1) << "one more per frame";
    // As many frames as there are cells is enough to finish the reveal, however many were already
    // out.
    engine::Application::StepFrames(static_cast<int>(tm.cells.size()), 0.05f);
    EXPECT_EQ(active(), tm.cells.size());
    // Kept as a copy because the manager's list is about to hold the shotguns. It serves to find
    // weapon 9, a rifle, and to recognise the same cells on the second visit.
    const auto rifles = tm.cells;
    tm.WeaponShopInit(*shop, pd::Shotgun);
    const std::size_t first = active();
    EXPECT_LE(first, 1u);
    engine::Application::StepFrames(1, 0.05f);
    EXPECT_EQ(active(), first + 1) << "the shotguns come one per frame too";
    engine::Application::StepFrames(static_cast<int>(tm.cells.size()), 0.05f);
    economy::WeaponItemUI* adView = nullptr;
    for (auto& c : rifles)
        if (c->weaponId == 9) adView = c.get();
    ASSERT_TRUE(adView && adView->mask);
    // These are the conditions for the mask: in stock, a count-down running, and no ad reward yet.
    // Asserting them first keeps a wrong setup from looking like a wrong fill.
    ASSERT_EQ(economy::WeaponStateOf(9), pd::InStock);
    ASSERT_TRUE(screens::UIManager::IsAdCountDown);
    ASSERT_FALSE(screens::UIManager::IsAdRewardWeapon(9));
    adView->ShowWeaponState();
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 4.0f / 5.0f)
        << "the rest of the count-down over its full span";
    // 40 frames of 0.05 seconds take 2 of the 4 seconds left, so the fill is 2/5 = 0.4. The
    // tolerance of 0.03 allows for 0.15 seconds, or three frames.
    engine::Application::StepFrames(40, 0.05f);
    EXPECT_NEAR(adView->mask->fillAmount(), 0.4f, 0.03f);
    // Another 3 seconds run past the end of the count-down, and the fill must rest at exactly 0
    // instead of going negative.
    engine::Application::StepFrames(60, 0.05f);
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 0.0f);
    // A weapon not paid in views, or no count-down running, leaves its mask alone.
    screens::UIManager::IsAdCountDown = false;
    // 0.7 is a value the cell would not arrive at by itself here, so finding it unchanged shows
    // that the mask was not written.
    adView->mask->setFillAmount(0.7f);
    adView->ShowWeaponState();
    EXPECT_FLOAT_EQ(adView->mask->fillAmount(), 0.7f);
    tm.WeaponShopInit(*shop, pd::Riflt);
    EXPECT_EQ(tm.cells, rifles) << "a second visit builds no new cells";
}
