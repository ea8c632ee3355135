// The air drop's two gifts.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "RewardsFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/AirDropPanel.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

// Opens the air drop panel with scripted random draws, so that the gift is known beforehand, then
// takes it for diamonds or for an ad and reads the result from the save record. A whole draw of 0
// picks the guns and 1 the income gift. The draws must be scripted before the panel opens, since
// the gift is already on show once it has opened. Ads end only when the test answers them, which
// lets a panel close while its ad is pending.
TEST_F(Rewards, TheAirDropGivesItsFourGunsOnceForDiamondsAndTwiceForAnAd) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(12);
    const auto& row = controller->AirDropPool->airDropDatas[11];
    ScriptWholeDraws([] { return 0; });  // the four guns
    ScriptRealDraws([] { return 0.0f; });
    // The real draw is 0, so any weight above 0 selects randomLevel1. Levels count from 1 and gun
    // ids from 0, hence the minus one.
    const int expected = (row.randomWeight <= 0 ? row.randomLevel2 : row.randomLevel1) - 1;
    auto* p = Open<AirDropPanel>(screens::ComPanelType::AirDropPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_Content->text(), "4 Guns");
    EXPECT_EQ(p->mRewardsList, std::vector<int>(4, expected));
    auto shownGuns = [&] {
        int n = 0;
        for (int i = 0; i < p->parentContent->childCount(); ++i)
            n += p->parentContent->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownGuns(), 4) << "the first opening shows its guns";

    // The price is 10 diamonds: 9 leave no reward in the record, 10 are spent to the last one.
    s.SetDiamondNum(9);
    p->ClickGet();
    EXPECT_FALSE(s.HasRewardByMode(RewardMode::ParachuterReward));
    s.SetDiamondNum(10);
    p->ClickGet();
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_EQ(*s.ParachuteRewards(), std::vector<int32_t>(4, expected));
    EXPECT_EQ(s.ParachuteShowTime(), static_cast<int32_t>(merge::UnixNow()));
    EXPECT_FALSE(OnTop(screens::ComPanelType::AirDropPanel));

    // Opened again: four guns shown, not eight; an ad gives the list twice.
    controller->OnClickToAddWeapon(true);  // the board holds the drops while the test counts
    p = Open<AirDropPanel>(screens::ComPanelType::AirDropPanel);
    EXPECT_EQ(p->mRewardsList.size(), 4u);
    engine::Application::StepFrames(1);  // the last opening's guns go at the end of the frame
    EXPECT_EQ(shownGuns(), 4);
    p->OnClickAd();
    ASSERT_TRUE(ads.Answer(true));
    // The four bought guns are still listed, and the ad adds its own four twice.
    EXPECT_EQ(s.ParachuteRewards()->size(), 4u + 8u);

    // An ad that ends after the panel closed gives nothing.
    p = Open<AirDropPanel>(screens::ComPanelType::AirDropPanel);
    p->OnClickAd();
    p->Close();
    ASSERT_TRUE(ads.Answer(true));
    EXPECT_EQ(s.ParachuteRewards()->size(), 12u);
}

TEST_F(Rewards, TheIncomeGiftRaisesTheFactorOnceAndAddsTime) {
    SaveDataCom& s = SaveDataCom::Instance();
    ScriptWholeDraws([] { return 1; });  // the income gift
    struct Case {
        float income;
        bool ad;
        float incomeAfter, seconds;
    } cases[] = {{1, false, 5, 60}, {1, true, 5, 120}, {5, false, 5, 60}, {9, true, 9, 120}};
    // A factor of 5 stays 5 instead of growing to 25, and 9 is not lowered. The time is added in
    // each case, 60 seconds for diamonds and 120 for an ad.
    for (const Case& c : cases) {
        s.Setincome(c.income);
        s.SetLastIncomeTime(0);
        s.SetDiamondNum(10);
        auto* p = Open<AirDropPanel>(screens::ComPanelType::AirDropPanel);
        EXPECT_EQ(p->text_Content->text(), "5 Times The Income");
        if (c.ad) {
            p->OnClickAd();
            ASSERT_TRUE(ads.Answer(true));
        } else {
            p->ClickGet();
        }
        EXPECT_FLOAT_EQ(s.income(), c.incomeAfter) << c.income;
        EXPECT_NEAR(s.LastIncomeTime(), c.seconds, 1) << c.income;
        controller->StopIncomeTime();
    }
}
