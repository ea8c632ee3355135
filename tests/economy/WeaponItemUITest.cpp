// The weapon shop's cells: their got, for-sale, new and locked marks.
#include <gtest/gtest.h>

#include "economy/WeaponItemUI.h"
#include "economy/WeaponPanelsFixture.h"
#include "economy/WeaponShopPanel.h"
#include "engine/PlayerPrefs.h"
#include "frame/boot/Global.h"
#include "screens/UIManager.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Puts real shop cells into known ownership states and reads back which of their marks are active.
// It opens the shop panel, picks three ordinary cells, writes their states straight into the
// player's weapon map and redraws them by hand. It then presses the cell for sale to end its new
// mark, and moves the weapon in use to see the equipped mark appear after a redraw.
TEST_F(WeaponPanels, ShopCellsMarkGotForSaleNewAndLockedWeapons) {
    Player& p = Player::instance();
    p.SetWeaponInUse(1);
    auto* shop = Open<economy::WeaponShopPanel>("UnPack/ShopPanel");
    ASSERT_TRUE(shop && shop->typeManager);
    ASSERT_GE(shop->typeManager->cells.size(), 3u);
    std::vector<economy::WeaponItemUI*> cells;
    // The weapon in use and those paid through ads are passed over, because their marks would not
    // follow just from the three plain states written below.
    for (auto& c : shop->typeManager->cells)
        if (c && !p.IsWeaponInUse(c->weaponId) && !screens::UIManager::IsAdRewardWeapon(c->weaponId) &&
            economy::WeaponDesign(c->weaponId)->currentcytype() != pd::RewardAdView)
            cells.push_back(c.get());
    ASSERT_GE(cells.size(), 3u);
    economy::WeaponItemUI &got = *cells[0], &sale = *cells[1], &locked = *cells[2];
    p.weapons()[got.weaponId] = pd::Own;
    p.weapons()[sale.weaponId] = pd::InStock;
    p.weapons()[locked.weaponId] = pd::Inactive;
    const pd::Weapon& forSale = *economy::WeaponDesign(sale.weaponId);
    // A stored 0 under the weapon's name means it has not been looked at yet, which is what lights
    // the new mark.
    engine::PlayerPrefs::SetInt(forSale.name(), 0);
    for (auto* c : cells) c->ShowWeaponState();
    auto marks = [](const economy::WeaponItemUI& c) {
        std::string m;
        if (c.nameTxt->gameObject().activeSelf()) m += "name ";
        if (c.price->activeSelf()) m += "price ";
        if (c.newSign->activeSelf()) m += "new ";
        if (c.Unlock->activeSelf()) m += "lock ";
        if (c.equip->activeSelf()) m += "equipped ";
        return m;
    };
    EXPECT_EQ(marks(got), "name ");
    EXPECT_EQ(marks(sale), "price new ");
    EXPECT_EQ(marks(locked), "lock ");
    EXPECT_EQ(sale.weaponPriceTxt->text(), forSale.currentcytype() == pd::Dollar
                                               ? Global::CurrencyScaleConversion(forSale.price())
                                               : std::to_string(forSale.price()));
    EXPECT_TRUE(sale.currencyKind->sprite()) << "the currency's icon";

    // A look ends the new mark; equipping moves the equipped mark to the got weapon.
    Press(sale.btn);
    EXPECT_EQ(marks(sale), "price ");
    p.SetWeaponInUse(got.weaponId);
    got.ResetCurretInfo();
    EXPECT_EQ(marks(got), "name equipped ");
}
