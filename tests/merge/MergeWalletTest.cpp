// The merge wallet: one check-and-pay for coins and diamonds, the same answer for a button's look and its
// buy.
#include <gtest/gtest.h>

#include <limits>

#include "MergeFixture.h"
#include "data/SaveDataCom.h"
#include "frame/ComEventCenter.h"
#include "merge/MergeWallet.h"

using namespace mergetest;
using economy::Outcome;

// Runs a table of balances, prices and gains through the merge wallet's Check and Buy. Each case
// writes both balances into the shared save singleton, asks Check about the price alone, then
// calls Buy with price and gain and compares the outcome, the balances left and the events sent. A
// refused purchase must leave both balances as they were and send no event, even when one of the
// two currencies would have sufficed.
TEST_F(Merge, TheWalletPaysWhenTheBalanceReachesThePriceAndChangesNothingOtherwise) {
    SaveDataCom& s = SaveDataCom::Instance();
    struct Case {
        const char* name;
        double coins;
        int32_t diamonds;
        merge::Money price, gain;
        Outcome outcome;
        double coinsAfter;
        int32_t diamondsAfter;
    };
    // Equality is enough to pay: 40 coins meet a price of 40, while 39.5 do not. A gain of 5
    // diamonds on a balance of max - 1 stops at the int32_t maximum instead of wrapping to a
    // negative number.
    for (const Case& c : std::vector<Case>{
             {"enough coins", 100, 5, {.coins = 40}, {}, Outcome::Done, 60, 5},
             {"exact coins", 40, 5, {.coins = 40}, {}, Outcome::Done, 0, 5},
             {"short coins", 39.5, 5, {.coins = 40}, {}, Outcome::TooPoor, 39.5, 5},
             {"enough diamonds", 0, 30, {.diamonds = 20}, {}, Outcome::Done, 0, 10},
             {"exact diamonds", 0, 20, {.diamonds = 20}, {}, Outcome::Done, 0, 0},
             {"short diamonds", 0, 19, {.diamonds = 20}, {}, Outcome::TooPoor, 0, 19},
             // A price in diamonds that pays coins: both move together or neither does.
             {"exact, with a gain", 0, 10, {.diamonds = 10}, {.coins = 500}, Outcome::Done, 500, 0},
             {"short, with a gain", 0, 9, {.diamonds = 10}, {.coins = 500}, Outcome::TooPoor, 0, 9},
             {"one balance short", 1000, 9, {.coins = 10, .diamonds = 10}, {}, Outcome::TooPoor, 1000, 9},
             {"a gift on nothing", 0, 0, {}, {.coins = 7, .diamonds = 3}, Outcome::Done, 7, 3},
             {"diamonds stop at the top",
              0,
              std::numeric_limits<int32_t>::max() - 1,
              {},
              {.diamonds = 5},
              Outcome::Done,
              0,
              std::numeric_limits<int32_t>::max()},
         }) {
        s.SetCoinsNum(c.coins);
        s.SetDiamondNum(c.diamonds);
        // Asked before Buy, because a successful Buy changes the balance this answer depends on.
        const Outcome looks = merge::MergeWallet::Check(c.price);
        int coinEvents = 0, diamondEvents = 0;
        // Attached after the balances are set, so the counters see what Buy sends and not the
        // setup.
        engine::Connection a =
            ComEventCenter::Listen<>(ComEventTypeEnum::FreshCoins, EventCallBack<>([&] { ++coinEvents; }));
        engine::Connection b = ComEventCenter::Listen<>(ComEventTypeEnum::FreshDiamond,
                                                        EventCallBack<>([&] { ++diamondEvents; }));
        EXPECT_EQ(merge::MergeWallet::Buy(c.price, c.gain, "test"), c.outcome) << c.name;
        EXPECT_EQ(looks, c.outcome) << c.name << ": the look and the buy agree";
        EXPECT_DOUBLE_EQ(s.CoinsNum(), c.coinsAfter) << c.name;
        EXPECT_EQ(s.DiamondNum(), c.diamondsAfter) << c.name;
        const bool done = c.outcome == Outcome::Done;
        // A currency sends one event if price or gain touches it: 10 diamonds paid for 500 coins
        // gives one of both kinds.
        EXPECT_EQ(coinEvents, done && (c.price.coins || c.gain.coins) ? 1 : 0) << c.name;
        EXPECT_EQ(diamondEvents, done && (c.price.diamonds || c.gain.diamonds) ? 1 : 0) << c.name;
    }
}
