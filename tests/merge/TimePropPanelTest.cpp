// The timed props, priced from the current income.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "RewardsFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "merge/TimePropPanel.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

// At an income of 10 the three totals are 14400, 86400 and 172800 times the income, so an income
// of 20 must double the third to 3456000. The panel is closed in between, so the new total is read
// from a fresh opening.
TEST_F(Rewards, TimedPropsFollowTheIncomeAndAnExactPriceLeavesNoDiamonds) {
    SaveDataCom& s = SaveDataCom::Instance();
    GoldOutputController::TotalMoney = 10;
    auto* p = Open<TimePropPanel>(screens::ComPanelType::TimePropPanel);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->PoropList.size(), 3u);
    EXPECT_DOUBLE_EQ(p->total[0], 144000);
    EXPECT_DOUBLE_EQ(p->total[1], 864000);
    EXPECT_DOUBLE_EQ(p->total[2], 1728000);
    EXPECT_EQ(TextAt(p->PoropList[0].get(), "MoneyIcon/Text"), ComposeGameController::GetString(144000));
    EXPECT_NE(TextAt(p->PoropList[0].get(), "ItemDesc").find(" IMMEDIATELY"), std::string::npos);
    p->Close();
    GoldOutputController::TotalMoney = 20;
    p = Open<TimePropPanel>(screens::ComPanelType::TimePropPanel);
    EXPECT_DOUBLE_EQ(p->total[2], 2 * 1728000.0);
    EXPECT_EQ(TextAt(p->PoropList[2].get(), "MoneyIcon/Text"),
              ComposeGameController::GetString(2 * 1728000.0));

    const int price = p->timeItemPool->timeItemDatas[1].diamond;
    const double coins = s.CoinsNum();
    // One diamond short must leave the coins untouched, while the exact price must be accepted and
    // leave 0.
    s.SetDiamondNum(price - 1);
    p->BuyItem(1);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins);
    s.SetDiamondNum(price);
    p->BuyItem(1);
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins + p->total[1]);
    // TotalMoney is static and outlives the test, so it goes back to 0 for whatever runs next.
    GoldOutputController::TotalMoney = 0;
}
