// Battle coins by the stage's rates.
#include <gtest/gtest.h>

#include "battle/BattleCoins.h"
#include "battle/BattleResultRows.h"

namespace {

using Zt::Data::PlayerShootParam;
using Zt::Data::WinOrLose;

using battle_rows::Rates;
using battle_rows::Result;

// Checks the four coin amounts a battle result earns under a stage's rates, each rounded up by
// itself, and their sum. A lost battle pays nothing for the level, and a negative rest of HP pays
// zero.
TEST(BattleCoinAmounts, EachAmountRoundsUpOnItsOwn) {
    struct Case {
        const char* what;
        tarnix::data::StageData stage;
        PlayerShootParam result;
        int kill, head, hp, level;
    } cases[] = {
        {"the stage example", Rates(2.5f, 1.2f, 30, 20.1f), Result(WinOrLose::Win, 12, 3, 57), 30, 4, 18, 21},
        {"a loss pays no level", Rates(2.5f, 1.2f, 30, 20.1f), Result(WinOrLose::Lose, 3, 0, -5), 8, 0, 0, 0},
        {"full HP", Rates(0, 0, 30, 0), Result(WinOrLose::Win, 0, 0, 100), 0, 0, 30, 0},
        {"nothing earned", Rates(2, 2, 0, 0), Result(WinOrLose::Win, 0, 0, 80), 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto a = BattleCoins::Of(c.stage, c.result);
        EXPECT_EQ(a.kill, c.kill) << c.what;
        EXPECT_EQ(a.head, c.head) << c.what;
        EXPECT_EQ(a.hp, c.hp) << c.what;
        EXPECT_EQ(a.level, c.level) << c.what;
        EXPECT_EQ(a.sum(), c.kill + c.head + c.hp + c.level) << c.what;
    }
    // 12 x 2.5 = 30, 3 x 1.2 = 3.6 gives 4, 57% of 30 = 17.1 gives 18, and 20.1 gives 21. Rounding
    // only the total of 70.8 would give 71.
    EXPECT_EQ(BattleCoins::Of(Rates(2.5f, 1.2f, 30, 20.1f), Result(WinOrLose::Win, 12, 3, 57)).sum(), 73);
}

}  // namespace
