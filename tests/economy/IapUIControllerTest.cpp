// The store screens: their grants through the receiver and the bought packs hidden.
#include <gtest/gtest.h>

#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/IapUIController.h"
#include "economy/IapUIItemController.h"
#include "economy/StorePacks.h"
#include "economy/WeaponPanelsFixture.h"
#include "screens/UIManager.h"
#include "services/IAPManager.h"

using ecotest::WeaponPanels;
using tarnix::Player;

// Drives two store screens through a purchase by pressing a real button and then raising the
// store's answer by hand on IAPManager's event. The grant, the record in StorePacks and the bought
// look all follow from that answer, not from the press. The coin screen is opened a second time to
// show that a recorded pack is left out, and the gift screen is destroyed before its answer to
// show that the grant does not depend on it.
TEST_F(WeaponPanels, StoreScreensGrantThroughTheReceiverAndHideBoughtPacks) {
    // Recorded packs and the store's listeners are static, so they are cleared here and again at
    // the end to keep tests apart.
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
    Player& p = Player::instance();
    p.SetCoins(0);
    p.SetDollars(0);
    auto* coins = Open<economy::IapUIController>(economy::IapUIController::Path);
    ASSERT_TRUE(coins);
    EXPECT_FALSE(coins->btnRestore->gameObject().activeSelf());
    auto items = coins->gameObject().GetComponentsInChildren<economy::IapUIItemController>();
    ASSERT_EQ(items.size(), 3u);
    // A Ref turns false once its object is destroyed, which the check after 1.5 s relies on; the
    // raw pointer in items could not tell.
    engine::Ref<economy::IapUIItemController> second(items[1]);
    Press(second->btnPurchase);
    // Pack numbers start at 1 while the item list starts at 0, so items[1] is answered with the
    // SKU of pack 2.
    tarnix::IAPManager::OnSkusQueryRespond.Invoke(
        {economy::StorePacks::SkuOf(2), economy::StorePacks::SkuOf(2)});
    EXPECT_DOUBLE_EQ(p.coins(), second->rewardCoins) << "one grant for a pack named twice";
    EXPECT_TRUE(second->getIt->activeSelf());
    EXPECT_FALSE(second->btnPurchase->interactable());
    EXPECT_TRUE(second->tipAni->IsPlaying("PurchaseSuccessAni"));
    // The store's "nothing to restore" shows the screen's hint.
    tarnix::IAPManager::OnNoTransRestore.Invoke();
    EXPECT_TRUE(coins->tips->IsPlaying("PurchaseSuccessAni"));
    Seconds(1.5f);
    EXPECT_FALSE(second) << "the screen goes on after the bought look";
    auto* again = Open<economy::IapUIController>(economy::IapUIController::PortraitPath);
    auto left = again->gameObject().GetComponentsInChildren<economy::IapUIItemController>();
    EXPECT_EQ(left.size(), 2u) << "a recorded pack is not offered again";

    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts);
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->weaponList, screens::UIManager::giftPack[1]);
    Press(packs[0]->btnPurchase);
    // The store answers after the screen closed: still granted, never into the closed screen.
    engine::DestroyImmediate(&gifts->gameObject());
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(1)});
    EXPECT_TRUE(economy::StorePacks::GiftPackRecorded(1));
    // Dollars were set to 0 at the start, so 2000 is the whole sum received in this test.
    EXPECT_EQ(p.dollars(), 2000);
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
}
