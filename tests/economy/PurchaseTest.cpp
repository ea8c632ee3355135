// The one payment: checks, takes, grants and saves once; an owned weapon is never sold again; a restart
// keeps what was bought; a kill or a damaged file between paying and saving never keeps both or neither.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>

#include "EconomyFixture.h"
#include "economy/Purchase.h"

using economy::Cost;
using economy::Grant;
using economy::Outcome;
using economy::Purchase;
using ecotest::Economy;
using tarnix::Player;
namespace pd = tarnix::data;

using Payment = Economy;

TEST_F(Payment, ChecksTakesAndGrantsInOneStep) {
    struct Case {
        const char* what;
        Cost cost;
        Grant grant;
        Outcome outcome;
        int dollars, diamonds, keys;
        double coins;
        bool owns3;
    };
    Grant weapon3;
    weapon3.weapons = {3};
    Grant weaponAndFragments = weapon3;
    weaponAndFragments.fragments = {{14, 10}};
    weaponAndFragments.dollars = 5;
    Grant unknown;
    unknown.weapons = {77};
    // Start: 300 dollars, 12 diamonds, 2 keys, 50 coins.
    const Case cases[] = {
        {"exact dollars", Cost{.dollars = 300}, weapon3, Outcome::Done, 0, 12, 2, 50, true},
        {"one dollar short", Cost{.dollars = 301}, weapon3, Outcome::TooPoor, 300, 12, 2, 50, false},
        {"diamonds short", Cost{.diamonds = 13}, weapon3, Outcome::TooPoor, 300, 12, 2, 50, false},
        {"coins and keys", Cost{.keys = 2, .coins = 50}, weaponAndFragments, Outcome::Done, 305, 12, 0, 0,
         true},
        {"keys short", Cost{.keys = 3}, Grant{.dollars = 100}, Outcome::TooPoor, 300, 12, 2, 50, false},
        {"ad views are reached, not taken", Cost{.adViews = 0}, Grant{.adViews = 1}, Outcome::Done, 300, 12,
         2, 50, false},
        {"unknown weapon", Cost{}, unknown, Outcome::NoSuchWeapon, 300, 12, 2, 50, false},
    };
    for (const Case& c : cases) {
        Player& p = Player::instance();
        p.SetDollars(300), p.SetDiamonds(12), p.SetKeys(2), p.SetCoins(50);
        p.weapons()[3] = pd::InStock;
        p.SaveInfo();
        ClearCalls();
        EXPECT_EQ(Purchase::Check(c.cost, c.grant), c.outcome) << c.what;
        EXPECT_EQ(Purchase::Buy(c.cost, c.grant, "Test Reason"), c.outcome) << c.what;
        // What was decided is what a restart finds.
        Restart();
        Player& q = Player::instance();
        EXPECT_EQ(q.dollars(), c.dollars) << c.what;
        EXPECT_EQ(q.diamonds(), c.diamonds) << c.what;
        EXPECT_EQ(q.Keys(), c.keys) << c.what;
        EXPECT_EQ(q.coins(), c.coins) << c.what;
        EXPECT_EQ(q.IsWeaponOwn(3), c.owns3) << c.what;
        if (c.outcome != Outcome::Done) {
            EXPECT_TRUE(Calls().empty()) << c.what;
        }
    }
    EXPECT_EQ(Player::instance().GetFragmentCounts(14), 10);
}

TEST_F(Payment, AnOwnedWeaponIsNeverSoldAgainAndTheReasonIsTheCallers) {
    Player::instance().SetDollars(700);
    ClearCalls();
    // Still locked: not for sale at any balance, and nothing is paid or reported.
    ASSERT_EQ(Player::instance().weapons().at(3), pd::Inactive);
    EXPECT_EQ(Purchase::CheckWeapon(3), Outcome::Locked);
    EXPECT_EQ(Purchase::BuyWeapon(3, Purchase::ForWeapon), Outcome::Locked);
    EXPECT_EQ(Player::instance().dollars(), 700);
    EXPECT_FALSE(Player::instance().IsWeaponOwn(3));
    EXPECT_TRUE(Calls().empty());
    Player::instance().SetWeaponInStock(3);
    ClearCalls();
    ASSERT_EQ(Purchase::BuyWeapon(3, Purchase::ForWeapon), Outcome::Done);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LogCoinCost|Dollar|Buy Weapon|300|400",
                                                 "LogItemGet|weapon|W3|Buy Weapon|1",
                                                 "LogShopTrade|Weapon Store|weapon|W3|1|Dollar|300"}));
    Restart();
    EXPECT_EQ(Purchase::CheckWeapon(3), Outcome::AlreadyOwned);
    EXPECT_EQ(Purchase::BuyWeapon(3, Purchase::ForWeapon), Outcome::AlreadyOwned);
    EXPECT_EQ(Player::instance().dollars(), 400);
    // A free weapon that is owned is not granted twice either, and a reward skips owned weapons silently.
    EXPECT_EQ(Purchase::CheckWeapon(1), Outcome::AlreadyOwned);
    ClearCalls();
    EXPECT_EQ(Purchase::Give(Grant{.dollars = 10, .weapons = {3, 7}}, "Reward Box"), Outcome::Done);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LogCoinGet|Dollar|Reward Box|10|410",
                                                 "LogItemGet|weapon|W7|Reward Box|1"}));
}

// A grant past the largest balance leaves the most a balance holds, never a wrapped negative one; a price
// taken with it still counts.
TEST_F(Payment, AGrantPastTheLargestBalanceSaturates) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    Player& p = Player::instance();
    p.SetDollars(kMost - 10), p.SetDiamonds(kMost), p.SetKeys(kMost - 1), p.SetRewardAdViews(kMost);
    p.SetFragmentCounts(14, kMost - 2);
    p.weapons()[3] = pd::InStock;
    p.SaveInfo();
    const Grant grant{.dollars = 1000, .diamonds = 1, .adViews = 1, .keys = kMost, .fragments = {{14, 3}}};
    ASSERT_EQ(Purchase::Give(grant, "Test Reason"), Outcome::Done);
    Restart();
    Player& q = Player::instance();
    EXPECT_EQ(q.dollars(), kMost);
    EXPECT_EQ(q.diamonds(), kMost);
    EXPECT_EQ(q.Keys(), kMost);
    EXPECT_EQ(q.rewardAdViews(), kMost);
    EXPECT_EQ(q.GetFragmentCounts(14), kMost);
    ASSERT_EQ(Purchase::Buy(Cost{.dollars = 300}, Grant{.dollars = 1000, .weapons = {3}}, "Test Reason"),
              Outcome::Done);
    EXPECT_EQ(Player::instance().dollars(), kMost) << "the price comes off before the grant is held";
}

namespace {
// Runs the purchase in a child process that is killed at the given point; the parent then restarts.
void BuyInChildKilled(bool beforeSave) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        EconomyHooks::Get().beforePurchaseSave = [beforeSave] {
            if (beforeSave) raise(SIGKILL);
        };
        Purchase::BuyWeapon(3, Purchase::ForWeapon);
        raise(SIGKILL);  // straight after the save: nothing more is written
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

TEST_F(Payment, AKillOrADamagedFileBetweenPayingAndSavingKeepsOneWholeSide) {
    Player::instance().SetDollars(400);
    Player::instance().SetWeaponInStock(3);
    Restart();
    BuyInChildKilled(true);
    Restart();
    EXPECT_EQ(Player::instance().dollars(), 400);
    EXPECT_FALSE(Player::instance().IsWeaponOwn(3));

    BuyInChildKilled(false);
    Restart();
    EXPECT_EQ(Player::instance().dollars(), 100);
    EXPECT_TRUE(Player::instance().IsWeaponOwn(3));

    // The file of the purchase damaged on storage: the last good copy stands in, from before the purchase.
    Player::instance().SetDollars(400);
    Player::instance().weapons()[3] = pd::InStock;
    Player::instance().SaveInfo();
    ASSERT_EQ(Purchase::BuyWeapon(3, Purchase::ForWeapon), Outcome::Done);
    const std::string file = InPersistent(Player::FileName);
    const std::string good = Read(file);
    for (int damage = 0; damage < 3; ++damage) {
        std::string bytes = good;
        if (damage == 0) bytes.resize(bytes.size() / 2);
        if (damage == 1) bytes[bytes.size() / 3] ^= 0x10;
        if (damage == 2) bytes.clear();
        Write(file, bytes);
        Restart();
        Player& p = Player::instance();
        bool paid = p.dollars() == 100;
        bool owned = p.IsWeaponOwn(3);
        EXPECT_EQ(paid, owned) << "damage " << damage << ": dollars " << p.dollars();
        EXPECT_TRUE(p.dollars() == 400 || p.dollars() == 100) << damage;
        Write(file, good);
        Restart();
    }
}
