// The weapon-got screen: its take button, its grade letter, the buy form of a won weapon and the weapon's
// stats.
#include <gtest/gtest.h>

#include "economy/BackpackPanelMgr.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponPanelsFixture.h"

using ecotest::WeaponPanels;
using tarnix::Player;
namespace pd = tarnix::data;

// Follows one player through three ways out of the screen: taking a won weapon, taking a bought
// one, and closing without taking. Each part builds on the weapon the part before left in hand.
TEST_F(WeaponPanels, TheWeaponGotScreensTakeButtonEquipsTheWeaponOnce) {
    Player& p = Player::instance();
    p.SetWeaponOwn(1);
    p.SetWeaponInUse(1);
    // A win screen puts an owned weapon in hand and closes, telling its opener once.
    p.SetWeaponOwn(23);
    int closed = 0;
    auto* win = Open<economy::PurchaseSuccess>(economy::PurchaseSuccess::Path);
    ASSERT_TRUE(win && win->purchase);
    win->isWinPanel = true;
    win->onClose = [&] { ++closed; };
    win->OnShow(23);
    // Pressing the take button destroys the screen, so from here on its fate is read through this
    // reference and not through the raw pointer.
    engine::Ref<economy::PurchaseSuccess> winRef(win);
    Press(win->purchase);
    EXPECT_TRUE(p.IsWeaponInUse(23));
    EXPECT_FALSE(winRef);
    EXPECT_EQ(closed, 1);

    // After a backpack purchase the take button equips through the cell on show.
    p.SetWeaponInUse(1);
    // Written straight into the map to put the weapon back to locked, whatever the fixture gave
    // it, before it is put up for sale.
    p.weapons()[3] = pd::Inactive;
    p.SetWeaponInStock(3);
    const pd::Weapon* w = economy::WeaponDesign(3);
    ASSERT_TRUE(w);
    // Exactly the price, so a balance of 0 at the end shows that it was paid once and that
    // equipping costs nothing.
    p.SetDollars(w->price());
    auto* bag = Open<economy::BackpackPanelMgr>("UnPack/BackpackPanel");
    ASSERT_TRUE(bag);
    for (auto& c : bag->cells)
        if (c->weaponId == 3) Press(c->btn);
    // The purchase screen equips through the cell on show, so the press above must have made
    // weapon 3's cell the current one before the purchase.
    ASSERT_TRUE(bag->curItemUI && bag->curItemUI->weaponId == 3);
    bag->OnPurchase(3);
    ASSERT_EQ(bag->lastOutcome, economy::Outcome::Done);
    ASSERT_TRUE(bag->purchaseSuss);
    EXPECT_FALSE(bag->purchaseSuss->isWinPanel);
    Seconds(0.1f);
    Press(bag->purchaseSuss->purchase);
    EXPECT_TRUE(p.IsWeaponInUse(3));
    EXPECT_EQ(p.dollars(), 0);

    // Closed without taking it: the cell on show offers its equip action.
    p.weapons()[7] = pd::Inactive;
    p.SetWeaponInStock(7);
    p.SetDollars(economy::WeaponDesign(7)->price());
    for (auto& c : bag->cells)
        if (c->weaponId == 7) Press(c->btn);
    ASSERT_TRUE(bag->curItemUI && bag->curItemUI->weaponId == 7);
    bag->OnPurchase(7);
    ASSERT_TRUE(bag->purchaseSuss);
    Seconds(0.1f);
    bag->purchaseSuss->btnClose->onClick.Invoke();
    // The purchase itself went through, so the cell has moved from buying to equipping even though
    // the weapon was not taken in hand.
    EXPECT_TRUE(bag->curItemUI->go_Equip->activeSelf());
    EXPECT_FALSE(bag->curItemUI->go_Puechase->activeSelf());
    EXPECT_TRUE(p.IsWeaponInUse(3)) << "closing equips nothing";
}

// Gives weapon 3 each grade in turn and opens a new screen for it, so the grade is the one thing
// that differs between passes.
TEST_F(WeaponPanels, TheWeaponGotScreenShowsTheGradeLetterOnItsGradesBackground) {
    // The background child for each grade: A the first, C and B the second, S and above the third.
    struct Case {
        pd::WeaponGrade grade;
        int child;
    } cases[] = {{pd::C, 1}, {pd::B, 1}, {pd::A, 0}, {pd::S, 2}, {pd::SS, 2}, {pd::SSS, 2}};
    pd::GamePredata root = ecotest::EconomyDesign()->root();
    for (const Case& c : cases) {
        (*root.mutable_weapons())[3].set_grade(c.grade);
        // The design data is built from serialized bytes, so the changed copy has to be parsed
        // again for the screen to see the new grade.
        design_ = tarnix::DesignData::Parse(root.SerializeAsString());
        auto* screen = Open<economy::PurchaseSuccess>(economy::PurchaseSuccess::Path);
        ASSERT_TRUE(screen && screen->RewardBg && screen->mLevel);
        screen->OnShow(3);
        auto& bg = screen->RewardBg->transform();
        ASSERT_EQ(bg.childCount(), 3);
        // All three children are checked, not just the expected one: for grade C child 1 must be
        // on and children 0 and 2 off, so two backgrounds can't show at once.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bg.GetChild(i)->gameObject().activeSelf(), i == c.child)
                << "grade " << c.grade << " child " << i;
        ASSERT_TRUE(screen->mLevel->sprite());
        // The sprite is named after the enum value, so grade SS must show the sprite called "SS";
        // both letter images share that one sprite.
        EXPECT_EQ(screen->mLevel->sprite()->name(), pd::WeaponGrade_Name(c.grade));
        EXPECT_EQ(screen->mLevel->sprite(), screen->RewardLevel->sprite());
        engine::DestroyImmediate(&screen->gameObject());
    }
}

// The price is 50, so the rows cover more than enough, the exact price and one dollar short, with
// and without the level-10 form. Buying and closing are separate steps: the opener is told on
// close, not on payment.
TEST_F(WeaponPanels, AWonWeaponIsSoldOnTheBuyFormForDollars) {
    struct Case {
        int dollars;
        bool level10;
        bool bought;
    } cases[] = {{100, false, true}, {50, true, true}, {49, false, false}, {49, true, false}};
    for (const Case& c : cases) {
        Player& p = Player::instance();
        p.weapons()[24] = pd::Inactive;
        p.SetWeaponInStock(24);
        p.SetDollars(c.dollars);
        int closed = 0;
        auto* screen = economy::PurchaseSuccess::OfferForPrice(24, c.level10, [&] { ++closed; });
        ASSERT_TRUE(screen);
        engine::Ref<economy::PurchaseSuccess> ref(screen);
        Seconds(0.1f);
        EXPECT_TRUE(screen->BtnPurchase->gameObject().activeSelf());
        EXPECT_FALSE(screen->purchase->gameObject().activeSelf()) << "an unpaid prize is not taken in hand";
        EXPECT_EQ(screen->TxtPurchase->text(), "50");
        // The level-10 form hides the close button until the weapon is paid for; after a purchase
        // it must be back, as checked further down.
        EXPECT_EQ(screen->btnClose->gameObject().activeSelf(), !c.level10) << "the level-10 case only buys";
        Press(screen->BtnPurchase);
        EXPECT_EQ(p.IsWeaponOwn(24), c.bought) << c.dollars;
        EXPECT_EQ(p.dollars(), c.bought ? c.dollars - 50 : c.dollars);
        EXPECT_EQ(screen->BtnPurchase->gameObject().activeSelf(), !c.bought);
        if (!c.bought) {
            ASSERT_TRUE(screen->NoEnoughCoin);
            EXPECT_EQ(screen->NoEnoughCoin->tipTxt->text(), "NO ENOUGH COINS");
            Press(screen->BtnPurchase);
            EXPECT_EQ(p.dollars(), c.dollars) << "a second try takes nothing either";
        } else {
            EXPECT_TRUE(screen->btnClose->gameObject().activeSelf());
            // The button is hidden by now, yet it is pressed again to prove that a repeated press
            // can't charge twice: from 100 dollars the balance stays at 50.
            Press(screen->BtnPurchase);
            EXPECT_EQ(p.dollars(), c.dollars - 50) << "paid once";
            EXPECT_TRUE(screen->purchase->gameObject().activeSelf());
        }
        EXPECT_EQ(closed, 0);
        // Taken before the close, because the screen that holds it is destroyed there. The tip may
        // outlive the screen and is then removed separately, so that it doesn't reach the next
        // row.
        engine::Ref<economy::PurchaseTip> tip = screen->NoEnoughCoin;
        // Invoke runs the handler even while the button is hidden, which is how the unpaid
        // level-10 row gets closed.
        screen->btnClose->onClick.Invoke();
        Seconds(0.1f);
        EXPECT_FALSE(ref);
        EXPECT_EQ(closed, 1);
        if (tip) engine::DestroyImmediate(&tip->gameObject());
    }
}

TEST_F(WeaponPanels, PurchaseResultShowsTheStatsOfARifleOrAShotgun) {
    pd::GamePredata root = ecotest::EconomyDesign()->root();
    auto& rifle = (*root.mutable_weapons())[3];
    rifle.set_displaypreparespeed(1.5f), rifle.set_displaybulletspeed(600), rifle.set_displayscopefov(30);
    auto& shotgun = (*root.mutable_weapons())[23];
    // For a shotgun the same two design fields mean something else on screen: the bullet speed
    // field gives the chamber capacity, 6 shown as "6", and the scope field the range, 20 shown as
    // "+20%".
    shotgun.set_displaybulletspeed(6), shotgun.set_displayscopefov(20);
    design_ = tarnix::DesignData::Parse(root.SerializeAsString());
    struct Case {
        int32_t weapon;
        bool rifleStats, shotgunStats;
        std::vector<std::string> texts;  // prepare, bullet, magnification / chamber, range
    } cases[] = {{3, true, false, {"1.5s", "600m/s", "+30%"}},
                 {23, false, true, {"6", "+20%"}},
                 {40, false, false, {}}};  // a machine gun shows no stats
    for (const Case& c : cases) {
        auto* screen = Open<economy::PurchaseSuccess>("UnPack/Gain_weaponNew");
        ASSERT_TRUE(screen);
        screen->OnShow(c.weapon);
        EXPECT_EQ(screen->goPropertyRiflt->activeSelf(), c.rifleStats) << c.weapon;
        EXPECT_EQ(screen->goPropertyShotGun->activeSelf(), c.shotgunStats) << c.weapon;
        // The guards also keep the indexing inside each row's texts: three for a rifle, two for a
        // shotgun, none for the machine gun.
        if (c.rifleStats) {
            EXPECT_EQ(screen->prepareSpeedRatioText->text(), c.texts[0]);
            EXPECT_EQ(screen->bulletSpeedRatioText->text(), c.texts[1]);
            EXPECT_EQ(screen->magnificationRatioText->text(), c.texts[2]);
        }
        if (c.shotgunStats) {
            EXPECT_EQ(screen->chamberCapacityText->text(), c.texts[0]);
            EXPECT_EQ(screen->attackRangeText->text(), c.texts[1]);
        }
        engine::DestroyImmediate(&screen->gameObject());
    }
    // A weapon collected by fragments shows them complete.
    auto* screen = Open<economy::PurchaseSuccess>("UnPack/Gain_weaponNew");
    // No fragments are set for weapon 14 in this test, and the text must still read as complete.
    screen->OnShow(14);
    EXPECT_EQ(screen->RewardTxt->text(), "40 / 40");
}
