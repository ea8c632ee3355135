// The player of the shooting modes over its two records and the design data.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "data/VersionUpgradeAdapter.h"
#include "engine/Debug.h"
#include "engine/DurableFile.h"

using savetest::SaveStores;
using tarnix::Player;
namespace pd = tarnix::data;

using PlayerState = SaveStores;

TEST_F(PlayerState, WeaponOrderFollowsTheCommonMachineGunList) {
    Player& p = Player::instance();
    // Weapon 41 comes before 40, so the order is that of the list and not of the ids. Order ids
    // count from 1, which puts 0 and 3 outside this list of two and makes them -1.
    EXPECT_EQ(p.GetWeaponList(), (std::vector<int32_t>{41, 40}));
    EXPECT_EQ(p.GetWeaponByOrderId(0), -1);
    EXPECT_EQ(p.GetWeaponByOrderId(3), -1);
    EXPECT_EQ(p.GetWeaponByOrderId(1), 41);
    // Follows the upgrade chain from property 100 to its last grade, 102.
    EXPECT_EQ(p.FindMaxGrade(100), 102);
    EXPECT_EQ(p.FindMaxGrade(7), 7);  // not in the table: the chain ends where it starts
    // Finds a battle weapon by its original id: 4 leads to weapon 40. The result is a pointer and
    // is checked before use.
    ASSERT_NE(p.GetCommonWeaponByOriginalId(4), nullptr);
    EXPECT_EQ(p.GetCommonWeaponByOriginalId(4)->id(), 40);
}

TEST_F(PlayerState, OwnershipIsKeptPerWeaponInTheStoredStates) {
    Player& p = Player::instance();
    // A new player owns the weapons it starts with, and nothing else.
    EXPECT_TRUE(p.IsWeaponOwn(1));
    EXPECT_FALSE(p.IsWeaponOwn(3));
    EXPECT_TRUE(p.IsWeaponInactive(3));
    // An id unknown to the design data is simply not owned.
    EXPECT_FALSE(p.IsWeaponOwn(999));
    // The configuration's single weapon state no longer speaks for every weapon.
    p.SetWeaponState(morlen::WeaponStateKP::InStock);
    EXPECT_TRUE(p.IsWeaponOwn(1));
    p.SetWeaponInStock(3);
    EXPECT_FALSE(p.IsWeaponInactive(3));
    // In stock is a state between the two others: weapon 3 is no longer inactive and not yet
    // owned.
    EXPECT_EQ(p.weapons().at(3), pd::InStock);
    p.SetWeaponOwn(3);
    p.SetWeaponInStock(3);  // an owned weapon stays owned
    p.SetWeaponOwn(999);    // not a design weapon: nothing recorded
    EXPECT_FALSE(p.weapons().contains(999));
    Restart();
    Player& again = Player::instance();
    // Ownership was stored at once, as nothing here asks for a save before the restart.
    EXPECT_TRUE(again.IsWeaponOwn(3));
    EXPECT_FALSE(again.IsWeaponOwn(31));
}

TEST_F(PlayerState, CurrencyChangesAreReportedByDirection) {
    Player& p = Player::instance();
    struct Case {
        // A pointer to member lets one table drive three different setters.
        void (Player::*set)(int32_t);
        int32_t value;
        const char* report;  // empty: none
    };
    // The cases build on each other, as they all act on one player. The last two numbers of a
    // report are the size of the change and the new value: going from 120 to 20 dollars reports
    // 100 and 20. Setting the value already held reports nothing.
    const Case cases[] = {
        {&Player::SetDollars, 0, ""},
        {&Player::SetDollars, 120, "LogCoinGet|Dollar|Challenge Level|120|120"},
        {&Player::SetDollars, 20, "LogCoinCost|Dollar|Buy Weapon|100|20"},
        {&Player::SetDiamonds, 7, "LogCoinGet|Diamond|Challenge Level|7|7"},
        {&Player::SetDiamonds, 7, ""},
        {&Player::SetRewardAdViews, 3, "LogCoinGet|RewardAdView|View RewardedAd|3|3"},
        {&Player::SetRewardAdViews, 1, "LogCoinCost|RewardAdView|Buy Weapon|2|1"},
    };
    for (const Case& c : cases) {
        // Removes the reports of loading the player and of earlier cases, so that each case sees
        // its own.
        ClearCalls();
        (p.*c.set)(c.value);
        EXPECT_EQ(Calls(), std::string(c.report).empty() ? std::vector<std::string>{}
                                                         : std::vector<std::string>{c.report})
            << c.value;
    }
    EXPECT_EQ(p.dollars(), 20);
}

TEST_F(PlayerState, WeaponOwnReportsAPurchaseOnlyForPricedWeapons) {
    Player& p = Player::instance();
    // Loading a new player reports its starting weapons, so those calls are dropped first.
    ClearCalls();
    // A new player already owns weapons 1 and 23, and marking them again still reports. Weapon 1
    // has no price and counts as a level reward, while 23 costs 100 dollars and adds a shop trade.
    p.SetWeaponOwn(1);
    p.SetWeaponOwn(23);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"LogItemGet|weapon|W1|Pass Level|1", "LogItemGet|weapon|W23|Buy|1",
                                        "LogShopTrade|Weapon Store|weapon|W23|1|Dollar|100"}));
}

TEST_F(PlayerState, RecordMapsKeepOneDayAndDefaultToZero) {
    Player& p = Player::instance();
    // A day without an entry gives -1.
    EXPECT_EQ(p.GetDayAdsWeapon("2026-12-30"), -1);
    p.SetDayAdWeapon("2026-12-30", 40);
    p.SetDayAdWeapon("2026-12-30", 41);
    p.SetDayAdWeapon("2026-12-31", 23);
    // Three calls covered two days, yet one day is left: the entry for the 31st pushed out the
    // 30th.
    EXPECT_EQ(p.info().dayads_size(), 1);
    EXPECT_FALSE(p.IsRandomComplete("2026-12-30"));
    EXPECT_EQ(p.GetDayAdsWeapon("2026-12-31"), 23);
    EXPECT_EQ(p.GetLevelKey(4), 0);
    EXPECT_FALSE(p.IsGetKey(4));
    p.SetLevelKey(4, 9);
    // A level counts as having its key once a value other than 0 is stored, here 9.
    EXPECT_TRUE(p.IsGetKey(4));
    EXPECT_EQ(p.GetFragmentCounts(40), 0);
    p.SetFragmentCounts(40, 3);
    p.SetLevelRewardGainCount(2, 1);
    EXPECT_EQ(p.GetFragmentCounts(40), 3);
    EXPECT_EQ(p.GetLevelRewardGainCount(2), 1);
}

TEST_F(PlayerState, UpgradeWeaponTakesTheWeaponsPropertiesAndIgnoresTheCurrentOrder) {
    Player& p = Player::instance();
    // The argument is an order id and not a weapon id. Order 2 in the list 41, 40 is weapon 40.
    p.SetCurUpgradeWeapon(2);
    EXPECT_EQ(p.UpgradeingWeapon(), 40);
    EXPECT_EQ(p.GetMaxPropertyIDs(40), (std::vector<int32_t>{100, 200, 300, 400}));
    EXPECT_EQ(p.GetMaxPropertyIDs(41),
              (std::vector<int32_t>{102, 201, 301, 401}));  // the highest grade of each chain
    // The state in the configuration follows the weapon chosen for upgrade, and 40 has not been
    // bought in the battle line.
    EXPECT_EQ(p.GetWeaponState(), morlen::WeaponStateKP::Inactive);

    // Choosing weapon 40 may have written the file, so it is removed to make a write by the
    // repeated call visible.
    std::filesystem::remove(morlen::SaveManager::FilePath());
    p.SetCurUpgradeWeapon(2);  // the current one: nothing changes, nothing is written
    EXPECT_FALSE(Exists(morlen::SaveManager::FilePath()));

    engine::LogCapture log;
    // An unknown weapon gives an empty list and an error in the log, so callers can walk the
    // result without a check.
    EXPECT_TRUE(p.GetMaxPropertyIDs(77).empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "can not found this weapon"));
}

TEST_F(PlayerState, DefaultWeaponOfAMissingTypeIsMinusOneAndStillLogged) {
    Player& p = Player::instance();
    engine::LogCapture log;
    // No sniper is among the weapons in use, so there is nothing to fall back on. Callers must be
    // ready for -1.
    EXPECT_EQ(p.SetDefaultWeaponDirectly(pd::Sniper), -1);
    EXPECT_TRUE(
        log.Has(engine::LogType::Error,
                "Hey, there is no such type weapon in use: Sniper, so give you a default weapon: -1"));
    // For a type that has a weapon in use, the call returns its id and also makes it the current
    // weapon.
    EXPECT_EQ(p.SetDefaultWeaponDirectly(pd::Shotgun), 23);
    EXPECT_EQ(p.GetWeaponInUseKP(), 23);
}

TEST_F(PlayerState, FreshPlayerGetsTheDefaultRecordAndKeepsItAcrossARun) {
    Player& p = Player::instance();
    EXPECT_EQ(p.hp(), 5);
    EXPECT_EQ(p.shotgunRangeRatio(), 1.0f);
    EXPECT_EQ(p.info().weaponsinuse().at(3), 40);
    // The record holds a state for each weapon of the design data, owned or not.
    EXPECT_EQ(p.weapons().size(), design_->root().weapons().size());
    // Weapon 41 is inactive in this map and still owned in the battle line below. The map and the
    // state in the configuration are kept apart.
    EXPECT_EQ(p.weapons().at(41), pd::Inactive);
    // The battle line starts at its first gun, owned: the next one is bought, not free.
    EXPECT_EQ(p.GetMaxOrderId(), 1);
    EXPECT_EQ(p.UpgradeingWeapon(), 41);
    EXPECT_EQ(p.GetWeaponState(), morlen::WeaponStateKP::Own);
    // It comes with its four attribute steps, so its upgrade rows have a step to buy.
    const auto& first = design_->root().weapons().at(41).properties();
    EXPECT_EQ((std::vector<int32_t>{p.GetWeaponProperty(pd::First), p.GetWeaponProperty(pd::Second),
                                    p.GetWeaponProperty(pd::Third), p.GetWeaponProperty(pd::Fourth)}),
              (std::vector<int32_t>(first.begin(), first.end())));
    // The starting weapons go through the same reporting as bought ones, so the two with a price
    // also log a trade. Weapon 41 is not reported.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "LogItemGet|weapon|W1|Pass Level|1", "LogItemGet|weapon|W23|Buy|1",
                           "LogShopTrade|Weapon Store|weapon|W23|1|Dollar|100", "LogItemGet|weapon|W40|Buy|1",
                           "LogShopTrade|Weapon Store|weapon|W40|1|Diamond|900"}));
    p.SetDollars(55);
    // Writes into the map directly, past the setters, so SaveInfo has to follow for the change to
    // be stored.
    p.weapons()[41] = pd::Own;
    p.SaveInfo();
    p.SetCoins(1234);
    p.SetWeaponInUse(41);

    Restart();
    Player& again = Player::instance();
    // Dollars and weapon states come from one record, coins and the weapon in use from the other,
    // so both files are covered.
    EXPECT_EQ(again.dollars(), 55);
    EXPECT_EQ(again.weapons().at(41), pd::Own);
    EXPECT_EQ(again.coins(), 1234);
    EXPECT_EQ(again.GetWeaponInUseKP(), 41);
    EXPECT_TRUE(Calls().empty());  // nothing is reported again

    // A weapon added to the design data joins as Inactive.
    (*design_->root().mutable_weapons())[50].set_id(50);
    // The states are matched with the design data when the player is loaded, so the new weapon
    // shows up after a restart.
    Restart();
    EXPECT_EQ(Player::instance().weapons().at(50), pd::Inactive);
}

TEST_F(PlayerState, ClearedRecordStaysClearedAndEmptyFileGivesNoDefaults) {
    Player& p = Player::instance();
    p.SetDollars(10);
    p.ClearInfo();
    // A cleared record has no field set, and such a message takes no bytes at all.
    EXPECT_EQ(Read(InPersistent("player.bin")), "");
    Restart();
    Player& again = Player::instance();
    EXPECT_EQ(again.dollars(), 0);
    // An empty file still counts as a stored record. The default 5 hp belongs to a player without
    // a file, so here hp stays 0.
    EXPECT_EQ(again.hp(), 0);  // no default record
    // The weapon states are filled in from the design data even for a cleared record.
    EXPECT_EQ(again.weapons().size(), design_->root().weapons().size());
}

TEST_F(PlayerState, PlayerBinIsThePlayerInfoMessageAndKeepsUnknownFields) {
    // A message with default values has size 0, which the test of the cleared record above depends
    // on.
    EXPECT_EQ(pd::PlayerInfo().ByteSizeLong(), 0u);
    // This setter saves at once, so the file can be read in the next step. The default hp of 5 is
    // in it too.
    Player::instance().SetKeys(4);
    pd::PlayerInfo stored;
    ASSERT_TRUE(stored.ParseFromString(Read(InPersistent("player.bin"))));
    EXPECT_EQ(stored.keys(), 4);
    EXPECT_EQ(stored.hp(), 5);

    // A newer writer's field 99 (varint 7) survives a load and a save.
    std::string bytes = Read(InPersistent("player.bin")) + std::string("\x98\x06\x07", 3);
    Write(InPersistent("player.bin"), bytes);
    std::string error;
    // The file was changed from outside the player, so its digest is written again from the same
    // bytes before the next load.
    ASSERT_TRUE(engine::WriteDigest(InPersistent("player.bin"), bytes, error));
    Restart();
    Player::instance().SetKeys(5);
    std::string after = Read(InPersistent("player.bin"));
    // The player knows nothing of this field, yet its three bytes are still there after SetKeys
    // has written the whole message again.
    EXPECT_NE(after.find(std::string("\x98\x06\x07", 3)), std::string::npos);
}

TEST_F(PlayerState, RemovedWeaponsAreReplacedOnceAndNotReportedAtEveryLaunch) {
    Player& p = Player::instance();
    // Weapon 3 is one of those CheckWeapons takes away, so having it in use forces a replacement.
    p.SetWeaponInUse(3);
    ClearCalls();
    tarnix::VersionUpgradeAdapter::CheckWeapons();
    // The weapon in use must not be one that was taken away, so 31 steps in and becomes owned.
    EXPECT_EQ(p.GetWeaponInUseKP(), 31);
    for (int id : {3, 5, 9, 19}) EXPECT_EQ(p.weapons().at(id), pd::Inactive) << id;
    EXPECT_EQ(p.weapons().at(31), pd::Own);
    // Being given the replacement is reported like a purchase, with its price of 500 diamonds.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LogItemGet|weapon|W31|Buy|1",
                                                 "LogShopTrade|Weapon Store|weapon|W31|1|Diamond|500"}));
    // Later launches find 31 in use and the removed weapons inactive, so there is nothing to
    // change or report. Restart also empties the list of calls.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        tarnix::VersionUpgradeAdapter::CheckWeapons();
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(Player::instance().GetWeaponInUseKP(), 31);
    }
}

TEST_F(PlayerState, FirstLoginIsMarkedOnce) {
    Player& p = Player::instance();
    ClearCalls();
    p.InItData();
    // The second call finds the login mark set by the first and reports nothing.
    p.InItData();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SetAccountLevel|1"}));
    Restart();
    EXPECT_TRUE(morlen::SaveManager::Instance()->globalConfig.isLogined);
}
