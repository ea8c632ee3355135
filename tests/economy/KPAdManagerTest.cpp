// The ad gates by the highest level, the two per-day counters each on its own day and the daily-gold
// amounts.
#include "EconomyFixture.h"

using ecotest::Economy;
using morlen::KPAdManager;

using AdGates = Economy;

TEST_F(AdGates, LevelGates) {
    KPAdManager& m = *KPAdManager::Instance();
    struct Case {
        int maxLevel;
        bool level1;
        bool shop, dailyGold, upgrade, relive, doubling;
    } cases[] = {
        {4, false, false, false, false, false, false}, {5, false, true, false, false, false, false},
        {7, false, true, false, false, false, false},  {8, false, true, false, false, true, true},
        {14, false, true, false, false, true, true},   {15, false, true, true, false, true, true},
        {19, false, true, true, false, true, true},    {20, false, true, true, true, true, true},
        {1, true, false, false, false, false, true},   {0, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SetMaxLevel(c.maxLevel);
        KPAdManager::level1_PlayAD = c.level1;
        EXPECT_EQ(m.CanShowShop(), c.shop) << c.maxLevel;
        EXPECT_EQ(m.CanPlayTodayGoldAD(), c.dailyGold) << c.maxLevel;
        EXPECT_EQ(m.CanPlayUpgradeAD(), c.upgrade) << c.maxLevel;
        EXPECT_EQ(m.CanPlayReliveAD(), c.relive) << c.maxLevel;
        EXPECT_EQ(m.CanPlayDoubleAD(), c.doubling) << c.maxLevel;
    }
    KPAdManager::level1_PlayAD = false;
    EXPECT_EQ(m.InterstitialAdLevel(), 8);
    EXPECT_FALSE(m.IsIapOver());
    Global().iapItem1 = Global().iapItem2 = true;
    EXPECT_FALSE(m.IsIapOver());
    Global().iapItem3 = true;
    EXPECT_TRUE(m.IsIapOver());
}

TEST_F(AdGates, DailyGoldAmountsFollowTheHighestStage) {
    KPAdManager& m = *KPAdManager::Instance();
    SetMaxLevel(20);  // its stage row holds 2.5
    const int expected[] = {50, 63, 75, 88, 100, 0};
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(m.GetDailyGold(n), expected[n]) << n;
    EXPECT_EQ(m.GetDailyGold(-1), 0);
    SetMaxLevel(21);  // no stage row
    EXPECT_EQ(m.GetDailyGold(0), 0);
}

TEST_F(AdGates, EachCounterKeepsItsOwnDay) {
    KPAdManager& m = *KPAdManager::Instance();
    SetMaxLevel(25);
    // A fresh install counts as today: five daily-gold ads, the sixth is refused.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(m.CanPlayTodayGoldAD()) << i;
        m.CountDailyGoldAd();
    }
    EXPECT_FALSE(m.CanPlayTodayGoldAD());
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(m.CanPlayUpgradeAD()) << i;
        m.CountUpgradeAd();
    }
    EXPECT_FALSE(m.CanPlayUpgradeAD());

    // The next day an upgrade ad comes first: the daily-gold allowance of the new day is whole.
    NextDay();
    m.CountUpgradeAd();
    EXPECT_EQ(Global().todayUpgardeAdCount, 1);
    EXPECT_TRUE(m.CanPlayTodayGoldAD());
    EXPECT_EQ(Global().todayCount, 0);
    EXPECT_TRUE(m.CanPlayUpgradeAD());

    // And the other way round, and kept over a restart.
    NextDay();
    m.CountDailyGoldAd();
    Restart();
    EXPECT_EQ(KPAdManager::MaxLevel(), 25);
    EXPECT_EQ(Global().todayCount, 1);
    EXPECT_TRUE(m.CanPlayUpgradeAD());
    EXPECT_EQ(Global().todayUpgardeAdCount, 0);
}
