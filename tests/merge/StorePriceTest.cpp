// The merge store: which gun rows sell for what.
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "merge/QuickBuyData.h"
#include "merge/QuickBuyPool.h"
#include "merge/StorePrice.h"

using namespace mergetest;

// Checks the rule that picks a gun row's price kind from the reached level and the quick-buy pool.
// Below level 6 the pool is not consulted: level 1 sells for coins and the rest are locked. From 6
// on, entry maxLevel - 1 decides, and levels above the maximum are locked.
TEST(MergeStoreRows, TheQuickBuyRowDecidesFromLevelSixOn) {
    QuickBuyPool pool;
    pool.quickBuyPools.resize(8);
    QuickBuyData& six = pool.quickBuyPools[5];
    six.diamondBuy = {6, 5};
    six.coinsBuy = {3, 2, 1};
    // Level 2 is listed for coins and also as the ad gift; the ad wins, as the case {6, 2}
    // expects.
    six.AdGift = 2;
    pool.quickBuyPools[6] = six;
    pool.quickBuyPools[6].coinsBuy = {5};  // a level sold for diamonds and coins is sold for coins
    using P = StorePrice;
    struct Case {
        int maxLevel, level;
        P price;
    } cases[] = {
        {5, 1, P::Coins},  {5, 2, P::Locked},  {1, 1, P::Coins}, {1, 3, P::Locked},  {6, 1, P::Coins},
        {6, 2, P::Ad},     {6, 3, P::Coins},   {6, 4, P::None},  {6, 5, P::Diamond}, {6, 6, P::Diamond},
        {6, 7, P::Locked}, {6, 43, P::Locked}, {7, 5, P::Coins}, {7, 6, P::Diamond}, {7, 2, P::Ad},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreRowPrice(c.level - 1, c.maxLevel, &pool), c.price)
            << "max " << c.maxLevel << " level " << c.level;
}
