// The daily missions and achievements, each paid once (also across a restart).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "RewardsFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "merge/MissionPanel.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

// Drives the mission panel through its claim methods and compares the save data and widgets
// afterwards. The daily part starts from a claim made on an earlier day, which opening the panel
// must clear, and then tries claims below, at and after the target. The achievement part prepares
// the progress and claim lists before the panel opens, since the rows are filled from them, and
// then reloads the save to see that the claim and its diamonds were stored together.
TEST_F(Rewards, TheMergeTaskStartsAgainOnALaterDayAndPaysOncePerDay) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMergeTimes(5);
    s.SetHaveGetMergeReward(true);
    // The old claim lies before the fixture's clock, so opening the panel drops both the count of
    // 5 and the claimed flag: the text reads 0/5.
    s.SetLastGetMergeRewardDay(At(2026, 5, 31, 22));
    auto* p = Open<MissionPanel>(screens::ComPanelType::MissionPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_MergePercent->text(), "0/5");
    EXPECT_TRUE(p->btn_MergeGet->gameObject().activeSelf());
    EXPECT_EQ(p->mergeReward->text(), "20k");

    const double coins = s.CoinsNum();
    // One merge below the target of 5, so the claim must leave the coins alone.
    s.SetMergeTimes(4);
    p->GetMergeReward();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins);
    s.SetMergeTimes(5);
    p->GetMergeReward();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins + 20000);
    EXPECT_FALSE(p->btn_MergeGet->gameObject().activeSelf());
    EXPECT_TRUE(p->MergeHaveGet->activeSelf());
    p->GetMergeReward();
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins + 20000) << "once a day";

    // The video task waits for three ads; a claim date ahead of the clock resets nothing.
    s.SetDiamondNum(0);
    p->GetVideoReward();
    EXPECT_EQ(s.DiamondNum(), 0);
    s.SetWatchAdTimes(3);
    p->GetVideoReward();
    EXPECT_EQ(s.DiamondNum(), 5);
    // ResetMission clears a claim from an earlier day, not one from a later day, so the flag set
    // by the claim above has to survive.
    s.SetLastGetVideoRewardDay(At(2026, 6, 3));
    MissionPanel::ResetMission();
    EXPECT_TRUE(s.HaveGetWatchAdReward());
}

TEST_F(Rewards, AnAchievementIsPaidOnceWithItsClaimInTheSameWriteAndFullRowsLeadThePage) {
    SaveDataCom& s = SaveDataCom::Instance();
    auto* table = engine::Resources::Load<AchievementPool>("Data/AchievementPool");
    ASSERT_NE(table, nullptr);
    const auto& rows = table->achievementDatas;
    // Row 0 made far past its target, row 1 one short of it, row 2 claimed already.
    std::vector<int32_t> made(43, 0);
    // The progress list is indexed by level - 1, not by achievement row.
    made[static_cast<std::size_t>(rows[0].unlockLevel - 1)] = rows[0].getNum + 6;
    // With equal levels the next write would overwrite row 0's progress in the shared slot.
    ASSERT_NE(rows[1].unlockLevel, rows[0].unlockLevel);
    made[static_cast<std::size_t>(rows[1].unlockLevel - 1)] = rows[1].getNum - 1;
    s.SetAchievementNumList(made);
    std::vector<int32_t> got(rows.size(), 0);
    got[2] = 1;
    s.SetAchievementGetList(got);
    s.SetDiamondNum(0);
    // Puts the starting state into the file, so the reload further down differs from it by the
    // claim alone.
    s.Save();

    auto* p = Open<MissionPanel>(screens::ComPanelType::MissionPanel);
    ASSERT_EQ(p->AchieveList.size(), rows.size());
    engine::GameObject* row0 = p->AchieveList[0].get();
    // Progress is capped for display: the count is 6 above the target, yet the text shows the
    // target twice and the slider stands at 1.
    EXPECT_EQ(TextAt(row0, "Slider/PercentText"), fmt::format("{0}/{0}", rows[0].getNum));
    EXPECT_FLOAT_EQ(row0->transform().Find("Slider")->gameObject().GetComponent<engine::Slider>()->value(),
                    1);
    auto order = p->PageOrder();
    EXPECT_EQ(order.front(), row0) << "a full row leads";
    EXPECT_EQ(order.back(), p->AchieveList[2].get()) << "a claimed row stands at the end";
    EXPECT_TRUE(Active(p->AchieveList[2].get(), "Received"));

    p->GetDiamond(1);
    EXPECT_EQ(s.DiamondNum(), 0) << "one short of the target";
    p->GetDiamond(2);
    EXPECT_EQ(s.DiamondNum(), 0) << "claimed already";
    p->GetDiamond(0);
    EXPECT_EQ(s.DiamondNum(), rows[0].diamond);
    EXPECT_TRUE(Active(row0, "Received"));
    EXPECT_FALSE(Active(row0, "GetButton"));

    // The process ends here: the file holds the claim with its diamonds, so no second claim pays.
    SaveDataCom::ResetForTest();
    SaveDataCom& again = SaveDataCom::Instance();
    EXPECT_EQ(again.DiamondNum(), rows[0].diamond);
    ASSERT_TRUE(again.AchievementGetList());
    EXPECT_EQ((*again.AchievementGetList())[0], 1);
    // The panel outlived the reload, so this claim is judged against the state read from the file.
    p->GetDiamond(0);
    EXPECT_EQ(again.DiamondNum(), rows[0].diamond);
}
