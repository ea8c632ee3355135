// The level-up offer, whose late ad result never lands on a taken space, and the player level reward.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "RewardsFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "merge/LevelUpPanel.h"
#include "merge/PlayerLevelPanel.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

TEST_F(Rewards, TheLevelUpOfferPlacesOneGunOnItsSpaceAndIgnoresALateAd) {
    SaveDataCom& s = SaveDataCom::Instance();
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
    const auto board = Spaces();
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
    engine::PointerEventData e;
    auto listener = [](engine::Button* b) { return b->gameObject().GetComponent<UIEventListener>(); };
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
        engine::Button* b = std::string(c.button) == "close" ? p->btn_Close.get()
                            : std::string(c.button) == "get" ? p->btn_Get.get()
                                                             : p->btn_Free.get();
        ASSERT_NE(listener(b), nullptr) << c.button;
        listener(b)->OnPointerClick(e);
        listener(b)->OnPointerUp(e);
        EXPECT_TRUE(OnTop(screens::ComPanelType::LevelUpPanel)) << c.button << ": a click alone does nothing";
        listener(b)->OnPointerDown(e);
        engine::Application::StepFrames(2);
        const int space = std::stoi(at->gameObject().name());
        EXPECT_EQ(GunOn(space) ? GunOn(space)->ID : -1, c.gun) << c.button;
        EXPECT_EQ(s.DiamondNum(), c.diamonds) << c.button;
        EXPECT_EQ(ads.Answer(true), c.adAsked) << c.button;
        engine::Application::StepFrames(2);
        EXPECT_FALSE(OnTop(screens::ComPanelType::LevelUpPanel)) << c.button;
    }

    auto* level = Open<PlayerLevelPanel>(screens::ComPanelType::PlayerLevelPanel);
    ASSERT_NE(level, nullptr);
    listener(level->btn_Ad.get())->OnPointerDown(e);
    EXPECT_EQ(s.DiamondNum(), 7);
    EXPECT_TRUE(OnTop(screens::ComPanelType::PlayerLevelPanel));
    listener(level->btn_Get.get())->OnPointerDown(e);
    EXPECT_EQ(s.DiamondNum(), 12);
    EXPECT_FALSE(OnTop(screens::ComPanelType::PlayerLevelPanel));
}
