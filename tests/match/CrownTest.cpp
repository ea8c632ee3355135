// The crown result's coins by medal and lottery.
#include <gtest/gtest.h>

#include "data/PlayerProxy.h"
#include "match/Crown.h"
#include "match/SettleFixture.h"

using settletest::Money;
using settletest::Settle;
using settletest::Stars;

namespace {

using Zt::Data::ShootPhase;

// Runs SettleCrown for each medal and checks both the amount it returns and the coins it leaves
// pending.
TEST_F(Settle, CrownCoinsByMedalAndLottery) {
    auto level = Stars(10, 20, 30);
    struct Row {
        ShootPhase phase;
        int lotteryId, shown, pending;
    };
    // Stars are worth 10, 20 and 30, added up to the medal: copper 10, silver 30, gold and crown
    // 60. Id 100 doubles to 120 and id 200 triples to 180.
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
