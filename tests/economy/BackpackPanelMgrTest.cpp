// The backpack from its blueprint file: its sale of weapons in stock, the property bars, the tabs' red points
// and the selected weapon's model.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/BackpackItemUI.h"
#include "economy/BackpackPanelMgr.h"
#include "economy/WeaponPanelsFixture.h"
#include "frame/boot/Global.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Each case opens a fresh panel with the weapon in stock and walks red point, purchase action,
// press and result. The amounts sit on both sides of the price: 299 and 300 for weapon 3, 9 and 10
// for weapon 7.
TEST_F(WeaponPanels, BackpackSellsAWeaponInStockForDollars) {
    // 3 costs 300 dollars, 7 costs 10 diamonds: the backpack takes dollars for both.
    struct Case {
        int32_t weapon;
        int dollars;
        bool bought;
        const char* tip;  // the shortage words, "" when none
    } cases[] = {{3, 299, false, "NO ENOUGH COINS"},
                 {3, 300, true, ""},
                 {3, 1000, true, ""},
                 {7, 9, false, "NO ENOUGH DIAMONDS"},
                 {7, 10, true, ""}};
    for (const Case& c : cases) {
        Player& p = Player::instance();
        p.weapons()[c.weapon] = pd::InStock;
        p.mutableInfo().set_dollars(c.dollars);
        // Enough diamonds to pay for 7 ten times over, so a purchase that took them would be seen
        // in the balance.
        p.mutableInfo().set_diamonds(100);
        auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
        ASSERT_TRUE(bag);
        economy::BackpackItemUI* cell = nullptr;
        for (auto& x : bag->cells)
            if (x->weaponId == c.weapon) cell = x.get();
        ASSERT_TRUE(cell) << c.weapon;
        const pd::Weapon* w = economy::WeaponDesign(c.weapon);
        // These numbers repeat the design table's prices and have to change with it; the label is
        // checked against the table itself.
        const int price = c.weapon == 3 ? 300 : 10;
        EXPECT_EQ(cell->redPoint->activeSelf(), c.dollars >= price) << "ready to buy";
        Press(cell->btn);
        ASSERT_TRUE(cell->go_Puechase->activeSelf());
        EXPECT_EQ(cell->price->text(), std::to_string(w->price()));
        Press(cell->btn_Purchase);
        EXPECT_EQ(economy::WeaponStateOf(c.weapon) == pd::Own, c.bought) << c.weapon << " " << c.dollars;
        // A purchase takes exactly the price, so 1000 becomes 700 and 300 becomes 0, while a
        // refused one leaves the dollars alone.
        EXPECT_EQ(p.dollars(), c.bought ? c.dollars - price : c.dollars);
        EXPECT_EQ(p.diamonds(), 100) << "never diamonds";
        if (c.bought) {
            ASSERT_TRUE(bag->purchaseSuss) << "the purchase result";
            EXPECT_EQ(bag->purchaseSuss->weaponId, c.weapon);
            EXPECT_EQ(cell->look, economy::CellLook::Got);
            EXPECT_FALSE(cell->redPoint->activeSelf());
            EXPECT_EQ(bag->dollarTxt->text(), Global::CurrencyScaleConversion(p.dollars()));
            engine::DestroyImmediate(&bag->purchaseSuss->gameObject());
        } else {
            ASSERT_TRUE(bag->NoEnoughCoin);
            // The words follow the currency of the weapon's own price, so 7 speaks of diamonds
            // although dollars are what ran short.
            EXPECT_EQ(bag->NoEnoughCoin->tipTxt->text(), c.tip);
            engine::DestroyImmediate(&bag->NoEnoughCoin->gameObject());
        }
        // Weapon 3 appears in three cases and 7 in two, so the bought state must not leak into the
        // next one.
        p.weapons()[c.weapon] = pd::Inactive;
        engine::DestroyImmediate(&bag->gameObject());
    }
}

// Rifles and shotguns have separate groups of bars and labels, and just the group of the selected
// weapon's kind may be active. Expected values come from the design table, so changed weapon data
// does not break the test.
TEST_F(WeaponPanels, BackpackShowsTheSelectedWeaponsPropertyBarsByItsKind) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag && bag->rifleProperties && bag->shotGunProperties && bag->bulletSlider);
    const pd::Weapon* rifle = economy::WeaponDesign(1);
    ASSERT_TRUE(rifle);
    EXPECT_EQ(bag->curWeaponName->text(), rifle->name());
    EXPECT_TRUE(bag->rifleProperties->activeSelf());
    EXPECT_TRUE(bag->riflePropertiesTxt->activeSelf());
    EXPECT_FALSE(bag->shotGunProperties->activeSelf());
    EXPECT_EQ(bag->bulletSpeedRatioText->text(), fmt::format("{}m/s", rifle->displaybulletspeed()));
    EXPECT_EQ(bag->magnificationRatioText->text(), fmt::format("+{}%", rifle->displayscopefov()));
    // Each bar shows its steps out of ten (the bar itself holds it to its range).
    EXPECT_FLOAT_EQ(bag->bulletSlider->value(),
                    std::clamp(economy::bars::BulletSpeed(rifle->displaybulletspeed()) / 10.0f, 0.0f, 1.0f));
    // Ten steps fill a bar. Four steps would give 0.4, and twelve would give 1.2, which is held at
    // 1.
    EXPECT_FLOAT_EQ(bag->magnificationSlider->value(),
                    std::clamp(economy::bars::ScopeFov(rifle->displayscopefov()) / 10.0f, 0.0f, 1.0f));

    // A shotgun's cartridges ride in its bullet speed and its reach in its scope.
    Press(bag->btn_Shotgun);
    // Changing the tab also selects one of its cells, and preItem names that selection, so the
    // test need not know which shotgun comes first.
    const pd::Weapon* shotgun = economy::WeaponDesign(bag->preItem->weaponId);
    ASSERT_TRUE(shotgun && shotgun->weapontype() == pd::Shotgun);
    EXPECT_EQ(bag->curWeaponName->text(), shotgun->name());
    EXPECT_FALSE(bag->rifleProperties->activeSelf());
    EXPECT_TRUE(bag->shotGunProperties->activeSelf());
    EXPECT_TRUE(bag->shotGunPropertiesTxt->activeSelf());
    // The same design field that a rifle shows in m/s is a plain count of cartridges here, so it
    // carries no unit.
    EXPECT_EQ(bag->cartridgeCapacityTxt->text(), std::to_string(shotgun->displaybulletspeed()));
    EXPECT_FLOAT_EQ(
        bag->cartridgeSlider->value(),
        std::clamp(economy::bars::CartridgeCapacity(shotgun->displaybulletspeed()) / 10.0f, 0.0f, 1.0f));

    // The help opens and closes, its button's second child marking it open.
    Press(bag->btn_Tip);
    EXPECT_TRUE(bag->tip->activeSelf());
    EXPECT_TRUE(bag->btn_Tip->transform().GetChild(1)->gameObject().activeSelf());
    Press(bag->btn_Tip);
    EXPECT_FALSE(bag->tip->activeSelf());
    EXPECT_FALSE(bag->btn_Tip->transform().GetChild(1)->gameObject().activeSelf());
}

// Weapon 23 is the one put in stock, so its tab's point depends on the dollars alone. 99 and 100
// lie on either side of its price.
TEST_F(WeaponPanels, BackpackTabRedPointsMarkAnAffordableWeaponInStock) {
    Player& p = Player::instance();
    // Owned weapons raise no point, so making these owned keeps them from lighting a tab. 23 is
    // put back in stock afterwards, and that order matters.
    for (int32_t id : {1, 3, 5, 6, 7, 9, 23, 40}) p.weapons()[id] = pd::Own;
    p.weapons()[23] = pd::InStock;  // a shotgun for 100 dollars
    struct Case {
        int dollars;
        bool shotgunPoint;
    } cases[] = {{99, false}, {100, true}};
    for (const Case& c : cases) {
        p.mutableInfo().set_dollars(c.dollars);
        auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
        ASSERT_TRUE(bag);
        Press(bag->btn_Shotgun);
        EXPECT_EQ(bag->point_shotGun->activeSelf(), c.shotgunPoint) << c.dollars;
        EXPECT_FALSE(bag->point_rifle->activeSelf()) << "no rifle in stock";
        engine::DestroyImmediate(&bag->gameObject());
    }
}

// Follows the single model under modelRoot through selection, a weapon that has none, and a
// purchase. The name with (Clone) shows that an instance of the display model stands there.
TEST_F(WeaponPanels, BackpackStandsTheSelectedWeaponsModelOneAtATimeBeforeItsCamera) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag && bag->modelRoot && bag->modelCamera);
    auto cell = [&](int32_t id) -> economy::BackpackItemUI* {
        for (auto& c : bag->cells)
            if (c && c->weaponId == id) return c.get();
        return nullptr;
    };
    ASSERT_TRUE(bag->currDispaly);
    EXPECT_EQ(bag->currDispaly->name(), "1(Clone)");
    EXPECT_EQ(bag->currDispaly->transform().parent(), bag->modelRoot.get());
    const engine::Vector3 toModel =
        bag->currDispaly->transform().position() - bag->modelCamera->transform().position();
    // The dot product of two unit vectors is the cosine of the angle between them, so more than
    // 0.99 means the model lies within about 8 degrees of the camera's axis.
    EXPECT_GT(engine::Vector3::Dot(bag->modelCamera->transform().forward(), toModel.normalized()), 0.99f)
        << "the camera looks at the model";
    struct Case {
        int32_t id;
        const char* model;  // "" for a weapon without a display model
    } cases[] = {{3, "3(Clone)"}, {14, ""}, {1, "1(Clone)"}};
    // The order matters: 14 comes between two weapons with models, so the loop checks both that
    // the old model goes away when nothing replaces it and that one comes back afterwards.
    for (const Case& c : cases) {
        ASSERT_TRUE(cell(c.id)) << c.id;
        Press(cell(c.id)->btn);
        EXPECT_EQ(bag->currDispaly ? bag->currDispaly->name() : "", c.model) << c.id;
        // A model left behind by the previous selection would make this count one too high.
        EXPECT_EQ(bag->modelRoot->childCount(), *c.model ? 1 : 0) << "one model at a time";
    }
    // A purchase's result screen hides the model until it closes.
    p.weapons()[3] = pd::InStock;
    p.mutableInfo().set_dollars(1000);
    Press(cell(3)->btn);
    Press(cell(3)->btn_Purchase);
    ASSERT_TRUE(bag->purchaseSuss && bag->currDispaly);
    // The model is switched off, not removed, so closing the result screen only has to switch it
    // on again.
    EXPECT_FALSE(bag->currDispaly->activeSelf());
    Press(bag->purchaseSuss->btnClose);
    EXPECT_TRUE(bag->currDispaly->activeSelf());
}
