// The merge reward panels: daily missions and achievements paid once (also across a restart), timed props
// priced from the current income, the air drop's two gifts, the reward flight and the level-up offer whose
// late ad result never lands on a taken space.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "merge/MergeRewards.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

namespace {
// A board with the panel stack and the reward panels' blueprints.
class Rewards : public Merge {
  protected:
    // Sets up what a reward panel needs before it can open: the ad service, the blueprints, the
    // parent for pop-ups and a board with one gun on space 0. Merge::SetUp comes first because it
    // resets the record that the later lines write to. A blueprint that fails to load ends the
    // set-up, and the test body does not run.
    void SetUp() override {
        Merge::SetUp();
        ads.Install();
        for (const char* name : {"MissionPanel", "TimePropPanel", "AirDropPanel", "RewardPanel",
                                 "LevelUpPanel", "PlayerLevelPanel"})
            ASSERT_NE(ContentBlueprint(std::string("UIBlueprintMerge/") + name), nullptr) << name;
        engine::GameObject::Create("PopUpWindows");
        SaveDataCom::Instance().SetHaveComputeEnterGame(true);
        Board({0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    }
    // Pushes the panel and runs one frame, so the caller sees it started and filled in. The result
    // is null when no panel of that type came up or when it is of another class, which the tests
    // check before using it.
    template <class P>
    P* Open(screens::ComPanelType type) {
        auto* m = screens::PanelManager::Instance();
        m->PushPanel(type, false);
        engine::Application::StepFrames(1);
        return dynamic_cast<P*>(m->GetUI(type));
    }
    // An empty stack is ruled out before back() is called, since back() on an empty container is
    // undefined.
    bool OnTop(screens::ComPanelType type) {
        auto stack = screens::PanelManager::Instance()->Stack();
        return !stack.empty() && stack.back() == screens::PanelManager::Instance()->GetUI(type);
    }
    // A path that leads nowhere counts as inactive. Only the object's own flag is read, so a
    // hidden parent makes no difference.
    static bool Active(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform().Find(path);
        return t && t->gameObject().activeSelf();
    }
    // Gives an empty string both for a missing child and for one without a Text component, so a
    // wrong path shows up as a failed comparison, not as a crash.
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform().Find(path);
        auto* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }
    // The installed calls capture this object, so it has to live as long as the test; its
    // destructor puts empty calls back for the tests that follow.
    AdStandIn ads;
};
}  // namespace

TEST_F(Rewards, TheMergeTaskStartsAgainOnALaterDayAndPaysOncePerDay) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMergeTimes(5);
    s.SetHaveGetMergeReward(true);
    // Only 14 hours before the fixture's noon on 1 June, but on another calendar day, which is
    // what starts the task again. The five merges and the claim are both cleared, and so the page
    // reads 0/5.
    s.SetLastGetMergeRewardDay(At(2026, 5, 31, 22));
    auto* p = Open<MissionPanel>(screens::ComPanelType::MissionPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_MergePercent->text(), "0/5");
    EXPECT_TRUE(p->btn_MergeGet->gameObject().activeSelf());
    EXPECT_EQ(p->mergeReward->text(), "20k");

    const double coins = s.CoinsNum();
    // One merge short of the target pays nothing; the fifth pays 20000 coins, the 20k shown on the
    // page.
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
    // Two days ahead of the clock, as after the device's date was set back. Only a claim from an
    // earlier day is cleared, so the flag stays and the reward cannot be taken again.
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
    // The list of guns made is indexed by level minus one. Going 6 past the target checks that the
    // row shows the target and not the real number.
    made[static_cast<std::size_t>(rows[0].unlockLevel - 1)] = rows[0].getNum + 6;
    // If both rows counted the same level, the next line would overwrite the first row's number
    // and the set-up would be wrong.
    ASSERT_NE(rows[1].unlockLevel, rows[0].unlockLevel);
    made[static_cast<std::size_t>(rows[1].unlockLevel - 1)] = rows[1].getNum - 1;
    s.SetAchievementNumList(made);
    std::vector<int32_t> got(rows.size(), 0);
    got[2] = 1;
    s.SetAchievementGetList(got);
    s.SetDiamondNum(0);
    // Puts the unclaimed state into the file first, so a claim found there after the reload can
    // only have been written by GetDiamond.
    s.Save();

    auto* p = Open<MissionPanel>(screens::ComPanelType::MissionPanel);
    ASSERT_EQ(p->AchieveList.size(), rows.size());
    engine::GameObject* row0 = p->AchieveList[0].get();
    // Both halves are the target: with a target of 10 and 16 made, the row reads 10/10 and its
    // slider stops at 1.
    EXPECT_EQ(TextAt(row0, "Slider/PercentText"), fmt::format("{0}/{0}", rows[0].getNum));
    EXPECT_FLOAT_EQ(row0->transform().Find("Slider")->gameObject().GetComponent<engine::Slider>()->value(),
                    1);
    auto order = p->PageOrder();
    EXPECT_EQ(order.front(), row0) << "a full row leads";
    EXPECT_EQ(order.back(), p->AchieveList[2].get()) << "a claimed row stands at the end";
    EXPECT_TRUE(Active(p->AchieveList[2].get(), "Received"));

    // The two refusals come before the paid claim while the diamonds stand at 0, so any payment
    // made by mistake would show.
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
    // The record in memory is gone and this one is read from the file. The old reference s is not
    // used from here on.
    SaveDataCom& again = SaveDataCom::Instance();
    EXPECT_EQ(again.DiamondNum(), rows[0].diamond);
    ASSERT_TRUE(again.AchievementGetList());
    EXPECT_EQ((*again.AchievementGetList())[0], 1);
    // The panel is still the one from before the reload, yet it goes by the claim in the new
    // record and pays nothing.
    p->GetDiamond(0);
    EXPECT_EQ(again.DiamondNum(), rows[0].diamond);
}

TEST_F(Rewards, TimedPropsFollowTheIncomeAndAnExactPriceLeavesNoDiamonds) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Set before the panel opens, since the totals are worked out on opening: 10 times 14400,
    // 86400 and 172800 gives the three sums below.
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
    // With the income doubled, the reopened panel has to show doubled sums; totals kept from the
    // first opening would fail here.
    GoldOutputController::TotalMoney = 20;
    p = Open<TimePropPanel>(screens::ComPanelType::TimePropPanel);
    EXPECT_DOUBLE_EQ(p->total[2], 2 * 1728000.0);
    EXPECT_EQ(TextAt(p->PoropList[2].get(), "MoneyIcon/Text"),
              ComposeGameController::GetString(2 * 1728000.0));

    // One diamond short buys nothing and leaves the coins as they were. The exact price is enough
    // and brings the diamonds to 0, so the check has to allow equality.
    const int price = p->timeItemPool->timeItemDatas[1].diamond;
    const double coins = s.CoinsNum();
    s.SetDiamondNum(price - 1);
    p->BuyItem(1);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins);
    s.SetDiamondNum(price);
    p->BuyItem(1);
    EXPECT_EQ(s.DiamondNum(), 0);
    EXPECT_DOUBLE_EQ(s.CoinsNum(), coins + p->total[1]);
    // TotalMoney is static and outlives the fixture, so it is put back for the tests that run
    // after this one.
    GoldOutputController::TotalMoney = 0;
}

TEST_F(Rewards, TheAirDropGivesItsFourGunsOnceForDiamondsAndTwiceForAnAd) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetMaxGunLevel(12);
    // Rows are found by highest gun level minus one, so level 12 reads row 11.
    const auto& row = controller->AirDropPool->airDropDatas[11];
    ScriptWholeDraws([] { return 0; });  // the four guns
    ScriptRealDraws([] { return 0.0f; });
    // Follows the panel's own choice for a real draw of 0: a weight above 0 gives the first level,
    // otherwise the second. One is taken off because gun ids start at 0.
    const int expected = (row.randomWeight <= 0 ? row.randomLevel2 : row.randomLevel1) - 1;
    auto* p = Open<AirDropPanel>(screens::ComPanelType::AirDropPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_Content->text(), "4 Guns");
    EXPECT_EQ(p->mRewardsList, std::vector<int>(4, expected));
    // Counts active children only, because guns of an earlier opening may still hang under the
    // parent until their frame ends.
    auto shownGuns = [&] {
        int n = 0;
        for (int i = 0; i < p->parentContent->childCount(); ++i)
            n += p->parentContent->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownGuns(), 4) << "the first opening shows its guns";

    // Nine diamonds are one too few and must leave no reward behind; with ten the guns are stored,
    // the show time is set to now and the panel closes.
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
    // Four guns from the purchase are still waiting, and the ad appends its list of four twice,
    // which makes 12.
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
    for (const Case& c : cases) {
        s.Setincome(c.income);
        // Starting from 0 makes the time read below equal to what this one gift added.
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
        // Ends the running income time, so the next case starts from the values it sets itself.
        controller->StopIncomeTime();
    }
}

TEST_F(Rewards, APayoutFliesSixPicturesToItsOwnCounterAndThePanelClosesItself) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetGuideStep(4);
    auto* screen = engine::GameObject::Create("Main")->AddComponent<ComposeUIManager>();
    auto* coins = engine::GameObject::Create("Coins", &screen->transform());
    auto* diamonds = engine::GameObject::Create("Diamonds", &screen->transform());
    // The counters stand apart from each other, and the controller is pointed at them only after
    // the screen has had its first frame.
    coins->transform().setPosition({-300, 860, 0});
    diamonds->transform().setPosition({0, 860, 0});
    engine::Application::StepFrames(1);
    controller->coinsImage = &coins->transform();
    controller->diamondImage = &diamonds->transform();

    // The broadcast opens the panel within the call, so it can be fetched on the next line without
    // running a frame.
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    auto* p = dynamic_cast<RewardPanel*>(
        screens::PanelManager::Instance()->GetUI(screens::ComPanelType::RewardPanel));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(controller->isCoins) << "2 asks for diamonds";
    EXPECT_EQ(p->image.get(), p->Diamond.get());
    ASSERT_EQ(p->FlyPool.size(), 6u);
    // After 30 frames the pictures are still on their way, and after 90 the panel has closed
    // without a click. A change to the flight's length has to stay between these two.
    engine::Application::StepFrames(30);
    EXPECT_TRUE(OnTop(screens::ComPanelType::RewardPanel)) << "still flying";
    engine::Application::StepFrames(60);
    EXPECT_FALSE(OnTop(screens::ComPanelType::RewardPanel));
    EXPECT_TRUE(std::find(traced.begin(), traced.end(), "merge: reward flight of diamonds") != traced.end());

    // The value 1 asks for coins. The same panel object serves again, and its picture has to
    // change from the diamond left by the first flight.
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
    EXPECT_TRUE(controller->isCoins);
    EXPECT_EQ(p->image.get(), p->Coins.get());
}

TEST_F(Rewards, TheLevelUpOfferPlacesOneGunOnItsSpaceAndIgnoresALateAd) {
    SaveDataCom& s = SaveDataCom::Instance();
    // Makes an offer the way the board does: the first free space is marked as taken, so nothing
    // else lands there, and the controller is given the plain gun (left), the better gun (right)
    // and the space. All of this must be set before the panel opens. The space's number comes from
    // its name, as the fixture names the spaces 0 to 11.
    auto offer = [&](int left, int right, bool box) {
        engine::Transform* space = controller->spacesManager->GetUnoccupied().front();
        space->gameObject().GetComponent<DroppableSpace>()->isOccupied = true;
        controller->LeftId = left;
        controller->RightId = right;
        controller->occuedSpace = space;
        controller->isStoreBuy = box;
        auto* p = Open<LevelUpPanel>(screens::ComPanelType::LevelUpPanel);
        return std::pair{p, static_cast<int>(std::stoi(space->gameObject().name()))};
    };
    auto [p, space] = offer(3, 5, false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text_RightLv->text(), "Lv." + std::to_string(controller->bowsPool->allBows[5].level));
    // The better gun costs 3 diamonds; with 2 the offer stays open and its space stays reserved.
    s.SetDiamondNum(2);
    p->ClickGet();
    EXPECT_TRUE(OnTop(screens::ComPanelType::LevelUpPanel)) << "two diamonds buy nothing";
    s.SetDiamondNum(3);
    p->ClickGet();
    EXPECT_EQ(s.DiamondNum(), 0);
    engine::Application::StepFrames(2);
    ASSERT_NE(GunOn(space), nullptr);
    EXPECT_EQ(GunOn(space)->ID, 5);

    // Kept while an ad is pending: the plain gun stands there and the late result changes nothing.
    std::tie(p, space) = offer(2, 4, false);
    p->OnClickAd();
    p->Close();
    engine::Application::StepFrames(2);
    ASSERT_NE(GunOn(space), nullptr);
    EXPECT_EQ(GunOn(space)->ID, 2);
    // A copy of the whole board, so a gun that the late result put on any other space would be
    // noticed too.
    const auto board = Spaces();
    // The answer is true because the ad was still pending after the close, so the callback really
    // runs and has to find the offer settled.
    ASSERT_TRUE(ads.Answer(true));
    engine::Application::StepFrames(2);
    EXPECT_EQ(Spaces(), board);
    EXPECT_EQ(GunOn(space)->ID, 2);

    // A watched ad places the better gun, the button showing its spinner until the answer; a store box kept
    // with close arrives as a box.
    std::tie(p, space) = offer(1, 3, false);
    ASSERT_TRUE(p->adLoadUICtrl);
    EXPECT_FALSE(p->adLoadUICtrl->IsLoading());
    p->OnClickAd();
    EXPECT_TRUE(p->adLoadUICtrl->goLoadPoint->activeSelf());
    EXPECT_FALSE(p->adLoadUICtrl->goAdPoint->activeSelf());
    ASSERT_TRUE(ads.Answer(true));
    EXPECT_FALSE(p->adLoadUICtrl->IsLoading());
    EXPECT_TRUE(p->adLoadUICtrl->goAdPoint->activeSelf());
    engine::Application::StepFrames(2);
    EXPECT_EQ(GunOn(space)->ID, 3);
    EXPECT_FALSE(OnTop(screens::ComPanelType::LevelUpPanel));
    // Only boxes holding gun 6, the plain one of the offer below, are counted. Closing must give
    // that gun and not gun 8, and give it once.
    int boxes = 0;
    auto l = ComEventCenter::Listen<int, engine::GameObject*, int>(
        ComEventTypeEnum::AddItemWithBox,
        EventCallBack<int, engine::GameObject*, int>(
            [&](int id, engine::GameObject*, int) { boxes += id == 6 ? 1 : 0; }));
    std::tie(p, space) = offer(6, 8, true);
    p->Close();
    EXPECT_EQ(boxes, 1);

    // The player level reward pays its diamonds into the merge record.
    s.SetDiamondNum(0);
    auto* level = Open<PlayerLevelPanel>(screens::ComPanelType::PlayerLevelPanel);
    ASSERT_NE(level, nullptr);
    level->ClickGet();
    EXPECT_EQ(s.DiamondNum(), 5);
}

// The offer's buttons act through the pointer listener on their objects, at the press, not at a click; the
// player level reward's ad button does nothing.
TEST_F(Rewards, TheLevelUpButtonsActWhenPressedDown) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetDiamondNum(10);
    // One event serves all the calls, as only the kind of pointer call matters here.
    engine::PointerEventData e;
    auto listener = [](engine::Button* b) { return b->gameObject().GetComponent<UIEventListener>(); };
    // The rows share one purse and depend on their order: closing leaves 10, buying takes 3, and
    // the ad button leaves the 7 that remain.
    struct Case {
        const char* button;
        int gun;  // on the space after the press; -1: none yet
        int diamonds;
        bool adAsked;
    } cases[] = {{"close", 2, 10, false}, {"get", 4, 7, false}, {"free", -1, 7, true}};
    for (const Case& c : cases) {
        engine::Transform* at = controller->spacesManager->GetUnoccupied().front();
        at->gameObject().GetComponent<DroppableSpace>()->isOccupied = true;
        controller->LeftId = 2;
        controller->RightId = 4;
        controller->occuedSpace = at;
        controller->isStoreBuy = false;
        auto* p = Open<LevelUpPanel>(screens::ComPanelType::LevelUpPanel);
        ASSERT_NE(p, nullptr);
        // Compared as std::string, because == on two char pointers would compare addresses and not
        // the text.
        engine::Button* b = std::string(c.button) == "close" ? p->btn_Close.get()
                            : std::string(c.button) == "get" ? p->btn_Get.get()
                                                             : p->btn_Free.get();
        ASSERT_NE(listener(b), nullptr) << c.button;
        // A click and a release without a press must leave the offer open; otherwise one touch
        // could act twice.
        listener(b)->OnPointerClick(e);
        listener(b)->OnPointerUp(e);
        EXPECT_TRUE(OnTop(screens::ComPanelType::LevelUpPanel)) << c.button << ": a click alone does nothing";
        listener(b)->OnPointerDown(e);
        engine::Application::StepFrames(2);
        const int space = std::stoi(at->gameObject().name());
        EXPECT_EQ(GunOn(space) ? GunOn(space)->ID : -1, c.gun) << c.button;
        EXPECT_EQ(s.DiamondNum(), c.diamonds) << c.button;
        // Answer tells whether an ad was pending, which is so only for the free button. For that
        // row it also ends the ad as watched, and this is what closes the panel before the last
        // check.
        EXPECT_EQ(ads.Answer(true), c.adAsked) << c.button;
        engine::Application::StepFrames(2);
        EXPECT_FALSE(OnTop(screens::ComPanelType::LevelUpPanel)) << c.button;
    }

    auto* level = Open<PlayerLevelPanel>(screens::ComPanelType::PlayerLevelPanel);
    ASSERT_NE(level, nullptr);
    // The purse still holds 7 from the rows above. The ad button leaves both the sum and the panel
    // alone, then the get button adds 5 to make 12 and closes it.
    listener(level->btn_Ad.get())->OnPointerDown(e);
    EXPECT_EQ(s.DiamondNum(), 7);
    EXPECT_TRUE(OnTop(screens::ComPanelType::PlayerLevelPanel));
    listener(level->btn_Get.get())->OnPointerDown(e);
    EXPECT_EQ(s.DiamondNum(), 12);
    EXPECT_FALSE(OnTop(screens::ComPanelType::PlayerLevelPanel));
}
