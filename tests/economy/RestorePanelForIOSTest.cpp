// The gift screen's restore panel on an iOS device, through which the screen sells.
#include <gtest/gtest.h>

#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/RestorePanelForIOS.h"
#include "economy/StorePacks.h"
#include "economy/WeaponPanelsFixture.h"
#include "engine/Application.h"
#include "frame/boot/Global.h"
#include "screens/UIManager.h"
#include "services/IAPManager.h"

using ecotest::WeaponPanels;
using tarnix::Player;

TEST_F(WeaponPanels, OnAnIOSDeviceTheGiftScreenSellsThroughItsRestorePanel) {
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    Player& p = Player::instance();
    p.SetDollars(0);
    auto* gifts = Open<economy::AdBlockPanel>(economy::AdBlockPanel::Path);
    ASSERT_TRUE(gifts && gifts->restorePanel);
    economy::RestorePanelForIOS& panel = *gifts->restorePanel;
    auto packs = gifts->gameObject().GetComponentsInChildren<economy::AdblockCtrl>();
    ASSERT_EQ(packs.size(), 3u);
    auto* item2 = panel.Item(2);
    ASSERT_TRUE(item2 && panel.Item(1) && panel.Item(3));
    EXPECT_FALSE(panel.Item(4));

    // The pack's own button only opens the panel on it: nothing is sold from the screen.
    Press(packs[1]->btnPurchase);
    EXPECT_TRUE(item2->gameObject().activeSelf());
    EXPECT_FALSE(panel.Item(1)->gameObject().activeSelf());
    EXPECT_TRUE(panel.mAni->IsPlaying(economy::RestorePanelForIOS::Clip));
    EXPECT_EQ(item2->weaponList, screens::UIManager::giftPack[2]);
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(2)});
    EXPECT_FALSE(economy::StorePacks::GiftPackRecorded(2)) << "no sale was opened by the screen's button";
    EXPECT_EQ(p.dollars(), 0);

    // The store's "nothing to restore" shows the item's hint.
    Press(item2->btn_Restore);
    tarnix::IAPManager::OnNoTransRestore.Invoke();
    EXPECT_TRUE(item2->tips->IsPlaying("PurchaseSuccessAni"));

    // Bought from the panel: the gift screen's grant and its item's bought look, the panel folded away.
    Press(item2->btn_Purchase);
    tarnix::IAPManager::OnSkusQueryRespond.Invoke({economy::StorePacks::SkuOf(2)});
    EXPECT_TRUE(economy::StorePacks::GiftPackRecorded(2));
    EXPECT_EQ(p.dollars(), packs[1]->rewardCoins);
    EXPECT_EQ(gifts->coinText->text(), Global::CurrencyScaleConversion(p.dollars())) << "shown at once";
    EXPECT_TRUE(packs[1]->tipAni->IsPlaying("PurchaseSuccessAni"));
    EXPECT_FALSE(item2->gameObject().activeSelf());
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{0, 1, 1}));
    EXPECT_TRUE(packs[1]->getIt->activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(packs[1]->gameObject().activeSelf()) << "pack 2 leaves the screen, which stays";

    // Opened again on another pack and closed: unfolded, then folded with the item hidden.
    Press(packs[0]->btnPurchase);
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{1, 1, 1}));
    Press(panel.Item(1)->btn_close);
    EXPECT_FALSE(panel.Item(1)->gameObject().activeSelf());
    EXPECT_EQ(panel.point->localScale(), (engine::Vector3{0, 1, 1}));

    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    economy::StorePacks::Reset();
    tarnix::IAPManager::ResetStatics();
}
