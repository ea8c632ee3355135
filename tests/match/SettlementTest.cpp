// What the settlements pay: the count-down settlement's amounts, clips, lottery multiplier and the one
// payment by plain take or four times by ad; the crown result's coins by medal.
#include <gtest/gtest.h>

#include "data/Player.h"
#include "data/SaveFixture.h"
#include "match/MatchHooks.h"
#include "match/Settlements.h"
#include "match/WinSettle.h"
#include "screens/UIManager.h"

namespace {

using Zt::Data::ShootPhase;

tarnix::data::Currency Money(tarnix::data::CurrencyType t, int v) {
    tarnix::data::Currency c;
    c.set_type(t);
    c.set_value(v);
    return c;
}

tarnix::data::Level Stars(int a, int b, int c) {
    tarnix::data::Level l;
    l.set_coinsstar1(a);
    l.set_coinsstar2(b);
    l.set_coinsstar3(c);
    return l;
}

struct Settle : savetest::SaveStores {
    std::map<int, int> lottery;  // challenge id -> stored buff reward id
    void SetUp() override {
        savetest::SaveStores::SetUp();
        screens::UIManager::ResetStatics();
        MatchHooks::Get().takeLotteryBuff = [this](int id) -> std::optional<int> {
            auto it = lottery.find(id);
            if (it == lottery.end()) return std::nullopt;
            int r = it->second;
            lottery.erase(it);
            return r;
        };
    }
    static void Zero() {
        screens::UIManager::setTempCoins(0);
        screens::UIManager::setTempDiamonds(0);
    }
    void TearDown() override {
        screens::UIManager::ResetStatics();
        savetest::SaveStores::TearDown();
    }
};

TEST_F(Settle, ATimedLevelPaysItsCollectedMoneyIntoThePendingCurrency) {
    using namespace tarnix::data;
    struct Row {
        const char* what;
        std::vector<Currency> won;
        int lotteryId;  // 0: none
        bool byAd;
        const char* clip;
        int coins, diamonds;
    };
    const Row rows[] = {
        {"dollars only, by ad",
         {Money(Dollar, 100), Money(Dollar, 20)},
         0,
         true,
         "CountDownOnlyMoneyAni",
         480,
         0},
        {"both, plainly",
         {Money(Dollar, 10), Money(Diamond, 3), Money(Coin, 99)},
         0,
         false,
         "CountDownMoneyAni",
         10,
         3},
        {"diamonds only", {Money(Diamond, 5)}, 0, false, "CountDownMasonryAni", 0, 5},
        {"lottery id 100 doubles", {Money(Dollar, 50)}, 100, false, "CountDownOnlyMoneyAni", 100, 0},
        {"another lottery id triples, then by ad",
         {Money(Dollar, 50)},
         200,
         true,
         "CountDownOnlyMoneyAni",
         600,
         0},
        {"nothing collected", {}, 0, false, "CountDownMasonryAni", 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Zero();
        if (row.lotteryId) lottery[7] = row.lotteryId;
        Zt::Data::PlayerShootParam p;
        p.getCurrencies = row.won;
        CountdownSettlement s;
        s.OnSettleCurrency(p);
        EXPECT_EQ(s.EnterClip(false), row.clip);
        s.OnDouble(7);
        EXPECT_EQ(lottery.count(7), 0u);  // the buff is consumed
        if (row.byAd) {
            s.ReceiveDoubleCurrency(false);  // an ad that failed pays nothing
            EXPECT_FALSE(s.paid());
            s.ReceiveDoubleCurrency(true);
        } else {
            s.ReceiveCurrency();
        }
        s.ReceiveCurrency();  // a second press pays nothing more
        EXPECT_EQ(screens::UIManager::TempCoins(), row.coins);
        EXPECT_EQ(screens::UIManager::TempDiamonds(), row.diamonds);
    }
}

TEST(LotteryBadge, ShowsTheFactorItPays) {
    struct Row {
        int factor;
        bool backpack;
        const char* sprite;
    };
    for (const Row& r : {Row{2, false, "buff_1"}, Row{3, false, "buff_2"}, Row{4, false, "buff_4"},
                         Row{2, true, "buff_1_new"}, Row{3, true, "buff_2_new"}}) {
        SCOPED_TRACE(r.sprite);
        EXPECT_EQ(settlement::BuffSprite(r.factor, r.backpack), r.sprite);
    }
}

TEST_F(Settle, AWinPanelPaysThePlayerAndNeverTakesTheLottery) {
    Zero();
    auto& player = tarnix::Player::instance();
    int dollars = player.dollars(), diamonds = player.diamonds();
    lottery[7] = 100;
    CountdownSettlement s;
    s.isWinPanel = true;
    s.ThreeStarCurrency(Stars(10, 20, 30), false);
    EXPECT_EQ(s.OnDouble(7), 1);
    EXPECT_EQ(lottery.count(7), 1u);
    s.ReceiveDoubleCurrency(true);
    EXPECT_EQ(player.dollars(), dollars + 240);
    EXPECT_EQ(player.diamonds(), diamonds + 40);
    EXPECT_EQ(screens::UIManager::TempCoins(), 0);
}

TEST_F(Settle, CrownCoinsByMedalAndLottery) {
    auto level = Stars(10, 20, 30);
    struct Row {
        ShootPhase phase;
        int lotteryId, shown, pending;
    };
    const Row rows[] = {{ShootPhase::Crown, 0, 60, 60},    {ShootPhase::Crown, 100, 120, 120},
                        {ShootPhase::Gold, 200, 180, 180}, {ShootPhase::Silver, 0, 30, 30},
                        {ShootPhase::Copper, 0, 10, 10},   {ShootPhase::Fail, 0, 0, 0}};
    for (const auto& row : rows) {
        Zero();
        if (row.lotteryId) lottery[4] = row.lotteryId;
        Zt::Data::PlayerShootParam p;
        p.phase = row.phase;
        EXPECT_EQ(SettleCrown(level, p, 4), row.shown) << static_cast<int>(row.phase);
        EXPECT_EQ(screens::UIManager::TempCoins(), row.pending);
    }
}

}  // namespace
