// The weapon screens' decisions: property bars, the shop's action area, the suggested weapon, the backpack's
// weapon of the day and its fragments, cell looks, attribute upgrades and the daily gold.
#include "EconomyFixture.h"
#include "economy/WeaponRules.h"
#include "engine/PlayerPrefs.h"

using economy::CellLook;
using economy::Outcome;
using economy::ShopAction;
using ecotest::Economy;
using tarnix::Player;
namespace pd = tarnix::data;

using WeaponRules = Economy;

TEST_F(WeaponRules, PropertyBarFormulas) {
    using namespace economy::bars;
    // The results are computed while the table is built, so the loop merely compares. A failure
    // prints the row's index, counted from 0.
    struct Case {
        int got, want;
    } cases[] = {{PrepareSpeed(2.5f), 1},   {PrepareSpeed(1.0f), 13},  {PrepareSpeed(0.8f), 18},
                 {BulletSpeed(432), 0},     {BulletSpeed(500), 1},     {BulletSpeed(400), 0},
                 {BulletSpeed(1000), 8},    {ScopeFov(0), 1},          {ScopeFov(55), 5},
                 {CartridgeCapacity(2), 1}, {CartridgeCapacity(8), 6}, {AttackRange(20), 15}};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
}

// Sets up one weapon for each action and reads the area for all five under the same running
// count-down, so the differences come from the weapons' own states.
TEST_F(WeaponRules, ShopActionArea) {
    Player& p = Player::instance();
    p.weapons()[3] = pd::InStock;
    p.weapons()[9] = pd::InStock;
    p.weapons()[5] = pd::Inactive;
    p.SaveInfo();
    p.SetWeaponInUse(1);
    // The key is the weapon's name, and -1 marks a lock that has not been shown opening. This is
    // what separates weapon 3 from weapon 9: both are in stock, but 3 must unlock before it can be
    // bought.
    engine::PlayerPrefs::SetInt("W3", -1);
    struct Case {
        int id;
        ShopAction action;
        bool countDown;
    } cases[] = {{1, ShopAction::Equipped, false},
                 {23, ShopAction::Equip, false},
                 {3, ShopAction::UnlockThenPurchase, false},
                 {9, ShopAction::Purchase, true},
                 {5, ShopAction::Locked, false}};
    // The count-down is on for the whole table, yet just weapon 9, which is paid in ad views, may
    // report it. Weapon 3 is in stock too and must not.
    screens::UIManager::IsAdCountDown = true;
    for (const Case& c : cases) {
        auto area = economy::ShopActionFor(c.id);
        EXPECT_EQ(area.action, c.action) << c.id << " " << economy::ShopActionName(area.action);
        EXPECT_EQ(area.adCountDown, c.countDown) << c.id;
    }
}

// The argument lists weapons to pass over. With 5, 6, 7 and 3 in stock the answers go 7, then 5
// once 7 is excluded, then 6 once 5 is excluded as well. When nothing can be afforded the result
// is -1.
TEST_F(WeaponRules, SuggestionPrefersDiamondsThenThePriceyAndOffersOnce) {
    Player& p = Player::instance();
    for (int id : {5, 6, 7, 3}) p.weapons()[id] = pd::InStock;
    p.SaveInfo();
    // Ten diamonds are exactly the price of weapon 7, so a balance equal to the price counts as
    // enough. 6000 dollars cover the 5000 of the next choice.
    p.SetDollars(6000), p.SetDiamonds(10);
    EXPECT_EQ(economy::SuggestedWeapon({}), 7) << "diamond 10 beats dollar 5000";
    EXPECT_EQ(economy::SuggestedWeapon({7}), 5) << "equal prices: the first in the table";
    EXPECT_EQ(economy::SuggestedWeapon({7, 5}), 6);
    p.SetDollars(0), p.SetDiamonds(0);
    EXPECT_EQ(economy::SuggestedWeapon({}), -1);
}

// Follows one day's pick from the draw to the reward. The random source is passed in as a function
// that gets the number of candidates and returns an index, which makes the draws repeatable.
TEST_F(WeaponRules, DayAdPickAndItsFragments) {
    Player& p = Player::instance();
    auto first = [](int) { return 0; };
    // Weapons 14.. need 40 fragments. Give 14 all but 5 and 17 all but 20.
    p.SetFragmentCounts(14, 35);
    p.SetFragmentCounts(17, 20);
    // The views watched so far decide which weapons are drawn from: the same index 0 gives 21
    // after three views and 14 after four.
    struct Case {
        int views, expectFirst;
    } cases[] = {{3, 21}, {4, 14}};
    for (const Case& c : cases) EXPECT_EQ(economy::RandomAdWeapon(c.views, first), c.expectFirst) << c.views;
    // The index n % k stays in range for any candidate count k, and 40 rounds reach each candidate
    // as long as there are no more than 40 of them. Weapon 17 must not turn up for any index.
    for (int n = 0; n < 40; ++n) EXPECT_NE(economy::RandomAdWeapon(5, [n](int k) { return n % k; }), 17);

    // Ten views end the day's picks, and nine still allow one. Both sides of the limit are checked
    // before the pick is stored.
    p.SetBpAdCount(10);
    EXPECT_EQ(economy::DayAdWeapon(first), -1);
    p.SetBpAdCount(9);
    int id = economy::DayAdWeapon(first);
    EXPECT_EQ(id, 14);
    EXPECT_EQ(economy::DayAdWeapon([](int) { return 3; }), 14) << "the day's pick is kept";
    // Weapon 14 holds 35 of 40 fragments, so the ad gives the 5 it lacks. Weapon 21, which was
    // given none here, gets 10.
    EXPECT_EQ(economy::DayAdFragments(14), 5);
    EXPECT_EQ(economy::DayAdFragments(17), 0);
    EXPECT_EQ(economy::DayAdFragments(21), 10);
    // The reward arrives once: fragments, a view and today's mark; then no pick for the rest of the day.
    EXPECT_EQ(economy::CreditDayAd(14), Outcome::Done);
    // 35 held plus the 5 credited make 40, and the view count goes from 9 to 10.
    EXPECT_EQ(p.GetFragmentCounts(14), 40);
    EXPECT_EQ(p.WatchedAdCount(), 10);
    // With the view count back at 0 the limit of ten can't be the reason for -1, so the refusal
    // must come from today's mark.
    p.SetBpAdCount(0);
    EXPECT_EQ(economy::DayAdWeapon(first), -1);
    EXPECT_EQ(economy::BackpackCellLook(14), CellLook::Complete) << "complete fragments are in stock";
    EXPECT_EQ(p.weapons().at(14), pd::InStock);
}

// Weapon 1 is put in use and weapon 3 in stock; the other looks come from the player's starting
// state. The id 777 shows that an unknown weapon gives the Error look.
TEST_F(WeaponRules, BackpackCellLooks) {
    Player& p = Player::instance();
    p.SetWeaponInUse(1);
    p.weapons()[3] = pd::InStock;
    p.SaveInfo();
    struct Case {
        int id;
        CellLook look;
    } cases[] = {{1, CellLook::Equipped},    {23, CellLook::Got},           {3, CellLook::Complete},
                 {21, CellLook::Collecting}, {31, CellLook::AdPriceNotGot}, {777, CellLook::Error}};
    for (const Case& c : cases)
        EXPECT_EQ(economy::BackpackCellLook(c.id), c.look) << c.id << " " << economy::CellLookName(c.look);
}

// Weapon property First starts two steps below 102: one step is paid with coins and one with an
// ad. The TooPoor attempt between them must not move the property, or the end value would be 103.
TEST_F(WeaponRules, UpgradesPayCoinsOrCountTheDaysAd) {
    Player& p = Player::instance();
    SetMaxLevel(25);
    p.SetWeaponProperty(pd::First, 100);
    p.SetWeaponProperty(pd::Second, 200);
    p.SetCoins(30);
    EXPECT_EQ(economy::UpgradeAttribute(pd::First, false), Outcome::Done);  // exactly the cost
    EXPECT_EQ(p.coins(), 0);
    EXPECT_EQ(economy::UpgradeAttribute(pd::First, false), Outcome::TooPoor);
    // The ad path succeeds with a balance of 0, right after the coin path has refused.
    EXPECT_EQ(economy::UpgradeAttribute(pd::First, true), Outcome::Done);
    EXPECT_EQ(p.GetWeaponProperty(pd::First), 102);
    // The counter is 1 after two successful upgrades, so the one paid in coins is not counted.
    EXPECT_EQ(Global().todayUpgardeAdCount, 1);
    EXPECT_EQ(economy::UpgradeAttribute(pd::Second, true), Outcome::AlreadyOwned) << "no next row";
    // The value is read through a newly fetched Player after the restart, so it must have been
    // stored by the upgrade itself and not just held in memory.
    Restart();
    EXPECT_EQ(Player::instance().GetWeaponProperty(pd::First), 102);
}

// Five payments add up to 50, 113, 188, 276 and 376 coins. The balance is checked after each one,
// so a wrong step shows at its own place instead of in the sum.
TEST_F(WeaponRules, DailyGoldPaysTheStepsOfTheDay) {
    SetMaxLevel(20);
    double coins = 0;
    for (int want : {50, 63, 75, 88, 100}) {
        // Asserted before each collection, so the test stops if the day's ads run out early. After
        // the fifth the same call must answer false.
        ASSERT_TRUE(morlen::KPAdManager::Instance()->CanPlayTodayGoldAD());
        economy::CollectDailyGold();
        coins += want;
        EXPECT_EQ(Player::instance().coins(), coins);
    }
    EXPECT_FALSE(morlen::KPAdManager::Instance()->CanPlayTodayGoldAD());
}
