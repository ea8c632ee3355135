// The weapon shop from its blueprint file: the action area by the weapon's state, its purchase through the
// action button (paid once, the weapon-got screen, the shortage tip), and the way back to the main screen.
#include <gtest/gtest.h>

#include "economy/AdBlockPanel.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/WeaponPanelsFixture.h"
#include "economy/WeaponShopPanel.h"
#include "engine/PlayerPrefs.h"
#include "frame/core/HostFacade.h"
#include "screens/Panels.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Weapon states are written before the panel opens. Weapon 5 is left untouched and stands for the
// locked case, beside one weapon in use, one in stock and one owned.
TEST_F(WeaponPanels, ShopActionAreaFollowsTheWeaponState) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponOwn(7);
    p.SetWeaponInUse(1);
    p.SetWeaponOwn(1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->typeManager);
    EXPECT_EQ(shop->currWeapon->id(), 1) << "the weapon in use is selected first";
    struct Case {
        int32_t id;
        const char* shown;
    };
    // The presses run on the same open shop, so each case also checks that the action left by the
    // previous weapon has been replaced.
    for (const Case& c : {Case{1, "equipped"}, Case{3, "purchase"}, Case{7, "equip"}, Case{5, "locked"}}) {
        auto* cell = Cell(*shop, c.id);
        ASSERT_TRUE(cell) << c.id;
        Press(cell->btn);
        EXPECT_EQ(ActionShown(*shop), c.shown) << c.id;
        EXPECT_TRUE(cell->choice->activeSelf());
    }
    // Each tab follows its fixed show order (ids the design data lacks are left out), then the weapons of its
    // type that neither order names, by id.
    EXPECT_EQ(TabNames(*shop), "1 14 7 31 17 22 32 21 33 34 30 39 3 5 6 9");
    // The tab is switched by calling the manager directly. The names that follow must belong to
    // the new type alone, with nothing left from the rifle tab.
    shop->typeManager->WeaponShopInit(*shop, pd::Shotgun);
    EXPECT_EQ(TabNames(*shop), "23 27 28 37 25 24 36 38 29 26");
    shop->typeManager->WeaponShopInit(*shop, pd::Machinegun);
    EXPECT_EQ(TabNames(*shop), "40");
    // Each tab's cells are built on its first visit and kept, hidden, while another tab shows.
    const auto machineguns = shop->typeManager->cells;
    shop->typeManager->WeaponShopInit(*shop, pd::Riflt);
    EXPECT_FALSE(machineguns[0]->gameObject().activeSelf());
    // This is a copy of the list, so it keeps the rifle cells while the manager's own list changes
    // with the tab. The later comparison is of the cells themselves, and rebuilt ones would differ
    // even with the same weapons.
    const auto rifles = shop->typeManager->cells;
    shop->typeManager->WeaponShopInit(*shop, pd::Machinegun);
    shop->typeManager->WeaponShopInit(*shop, pd::Riflt);
    EXPECT_EQ(shop->typeManager->cells, rifles) << "not rebuilt";
    // Cells appear one per frame when a tab is shown, so the frames have to run before all the
    // rifles can be expected active.
    Reveal();
    for (auto& c : rifles) EXPECT_TRUE(c->gameObject().activeSelf());
    // 16 rifles, 10 shotguns and 1 machine gun make 27. Hidden cells stay children of the content,
    // and a tab built twice would push the count above that.
    EXPECT_EQ(shop->typeManager->content->childCount(), 16 + 10 + 1)
        << "one cell per weapon of the tabs visited";
}

// Covers the lock's opening in three ways: played to its end, not repeated on a later selection,
// and cut short by choosing another weapon.
TEST_F(WeaponPanels, AWeaponJustPutInStockOpensItsLockOnceBeforeItsPurchase) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    const pd::Weapon* three = economy::WeaponDesign(3);
    ASSERT_TRUE(three);
    // The value -1 under the weapon's name asks for the opening to be shown. It is set before the
    // shop opens and the cell is pressed.
    engine::PlayerPrefs::SetInt(three->name(), -1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->animation);
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(ActionShown(*shop), "locked") << "the lock opens first";
    EXPECT_TRUE(shop->animation->IsPlaying(economy::WeaponShopPanel::UnlockClip));
    // The key turns to 1 as the clip starts, not when it ends. A player who moves on in the middle
    // has therefore already used up the one showing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(three->name()), 1);
    // The label starts with four spaces, and the comparison is exact, so the padding is part of
    // what is expected.
    EXPECT_EQ(shop->unlockCondition->text(), "    LV " + std::to_string(three->unlocklevel()));
    // The action area still says locked while the clip runs. 0.6 seconds is long enough for the
    // reveal to have taken place.
    Seconds(0.6f);
    EXPECT_EQ(ActionShown(*shop), "purchase");

    // Selected again, the purchase shows at once; a selection moved on before the reveal ends the clip and
    // leaves the next weapon's action alone.
    Press(Cell(*shop, 1)->btn);
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(ActionShown(*shop), "purchase");
    // Writing -1 again brings back the pending opening, so the next press on weapon 3 starts the
    // clip a second time.
    engine::PlayerPrefs::SetInt(three->name(), -1);
    Press(Cell(*shop, 3)->btn);
    Press(Cell(*shop, 1)->btn);
    EXPECT_FALSE(shop->animation->IsPlaying(economy::WeaponShopPanel::UnlockClip));
    // The clip has already stopped here. Waiting past the moment of its reveal shows that no late
    // step replaces "equipped" with the purchase of weapon 3.
    Seconds(0.6f);
    EXPECT_EQ(ActionShown(*shop), "equipped");
}

// One button serves both steps: the first press buys and the second equips. The balance equals the
// price of 300, so the purchase must go through and leave 0.
TEST_F(WeaponPanels, ShopBuysOnceWithTheExactBalanceThenEquips) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetDollars(300);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop);
    Press(Cell(*shop, 3)->btn);
    EXPECT_EQ(shop->purchaseTxt->text(), "300");
    Press(shop->equip_purchase);
    EXPECT_EQ(p.dollars(), 0);
    EXPECT_TRUE(p.IsWeaponOwn(3));
    EXPECT_FALSE(p.IsWeaponInUse(3)) << "bought, equipped only by the next press";
    EXPECT_EQ(ActionShown(*shop), "equip");
    ASSERT_TRUE(shop->purchaseSuss);
    EXPECT_EQ(shop->purchaseSuss->weaponName->text(), "W3");
    EXPECT_TRUE(shop->IsOpenUnlockView);
    // Closing the weapon-got screen has to clear the shop's flag and remove the screen's object.
    // The object is looked up under the name an instantiated blueprint gets, with "(Clone)" added.
    Press(shop->purchaseSuss->btnClose);
    EXPECT_FALSE(shop->IsOpenUnlockView);
    EXPECT_FALSE(engine::GameObject::Find("Gain_weaponNew(Clone)"));

    // New money makes a second sale visible: had the press bought weapon 3 again, the balance
    // would be 700 and not 1000.
    p.SetDollars(1000);
    Press(shop->equip_purchase);
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(p.dollars(), 1000) << "an owned weapon is never sold again";
    EXPECT_EQ(ActionShown(*shop), "equipped");
    // Equipping has to refresh the cells as well as the action button: the mark is on cell 3 and
    // not on cell 1.
    EXPECT_TRUE(Cell(*shop, 3)->equip->activeSelf());
    EXPECT_FALSE(Cell(*shop, 1)->equip->activeSelf());
}

// Both balances are one short of the price: 299 dollars against 300, and 9 diamonds against 10.
// This is the other side of the exact balance that is accepted when buying.
TEST_F(WeaponPanels, ShopShortOfMoneyShowsTheTipAndChangesNothing) {
    Player& p = Player::instance();
    p.SetWeaponInStock(3);
    p.SetWeaponInStock(7);
    p.SetDollars(299);
    p.SetDiamonds(9);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop);
    Press(Cell(*shop, 3)->btn);
    Press(shop->equip_purchase);
    ASSERT_TRUE(shop->NoEnoughCoin);
    EXPECT_EQ(shop->NoEnoughCoin->tipTxt->text(), "NO ENOUGH COINS") << "dollars share the coins' words";
    // The second shortage comes while the tip from the first has been shown, so its words must
    // change with the currency of the selected weapon.
    Press(Cell(*shop, 7)->btn);
    Press(shop->equip_purchase);
    EXPECT_EQ(shop->NoEnoughCoin->tipTxt->text(), "NO ENOUGH DIAMONDS");
    EXPECT_EQ(p.dollars(), 299);
    EXPECT_EQ(p.diamonds(), 9);
    EXPECT_FALSE(p.IsWeaponOwn(3));
    EXPECT_FALSE(p.IsWeaponOwn(7));
    EXPECT_EQ(ActionShown(*shop), "purchase");
    // The weapon-got screen was never made, so a refused purchase does not even begin to show a
    // success.
    EXPECT_FALSE(shop->purchaseSuss);
}

// Opens three screens in turn and leaves each by its own button. The trace gives the order of
// events, and a watcher on the host facade counts the "ready" notifications.
TEST_F(WeaponPanels, LeavingAScreenThatReplacedTheMainScreenBringsItBack) {
    std::vector<std::string> traced;
    screens::SetTrace([&](const std::string& l) { traced.push_back(l); });
    int ready = 0;
    // The connection is held in a local for the length of the test, and the handler counts into a
    // local of the same scope.
    engine::Connection watch = ZtCore::HostFacade::Instance().AddWatcher([&](const ZtCore::Notification& n) {
        if (n.Name() == "ready") ++ready;
    });
    // The panel is opened while the arguments are evaluated, before this body runs. Resetting the
    // counter and the trace here drops whatever the opening produced, so that the checks see just
    // the effects of the press.
    auto back = [&](const char* path, engine::Ref<engine::Button> button) {
        ready = 0;
        traced.clear();
        Press(button);
        // The main screen comes back first, before anything else is traced.
        ASSERT_FALSE(traced.empty()) << path;
        EXPECT_EQ(traced[0], "UnPack/GameRootNew: enter") << path;
        EXPECT_EQ(ready, 1) << path;
    };
    back("UnPack/ShopPanel", Open<economy::WeaponShopPanel>("UnPack/ShopPanel")->btn_Back);
    back("UnPack/BackpackPanel", Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel")->btn_Close);
    back("UnPack/AdBlockPanel", Open<economy::AdBlockPanel>("UnPack/AdBlockPanel")->btn_Back);
    // The trace handler refers to a local list, so it has to be taken off before the test returns
    // and the list goes away.
    screens::SetTrace(nullptr);
}
