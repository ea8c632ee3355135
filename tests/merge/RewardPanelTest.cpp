// The reward flight that follows a payout.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "RewardsFixture.h"
#include "frame/ComEventCenter.h"
#include "merge/ComposeUIManager.h"
#include "merge/GoldOutputController.h"
#include "merge/RewardPanel.h"
#include "screens/UIEventListener.h"

using namespace mergetest;

// Broadcasts the reward event with 2 and then with 1 and follows the panel it opens. The argument
// picks the currency, which shows in the controller's isCoins flag and in the picture the panel
// flies. The counters are placed and handed to the controller before the first broadcast, so the
// flight has its targets when it starts.
TEST_F(Rewards, APayoutFliesSixPicturesToItsOwnCounterAndThePanelClosesItself) {
    SaveDataCom& s = SaveDataCom::Instance();
    s.SetGuideStep(4);
    auto* screen = engine::GameObject::Create("Main")->AddComponent<ComposeUIManager>();
    auto* coins = engine::GameObject::Create("Coins", &screen->transform());
    auto* diamonds = engine::GameObject::Create("Diamonds", &screen->transform());
    coins->transform().setPosition({-300, 860, 0});
    diamonds->transform().setPosition({0, 860, 0});
    engine::Application::StepFrames(1);
    controller->coinsImage = &coins->transform();
    controller->diamondImage = &diamonds->transform();

    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 2);
    auto* p = dynamic_cast<RewardPanel*>(
        screens::PanelManager::Instance()->GetUI(screens::ComPanelType::RewardPanel));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(controller->isCoins) << "2 asks for diamonds";
    EXPECT_EQ(p->image.get(), p->Diamond.get());
    ASSERT_EQ(p->FlyPool.size(), 6u);
    // The two steps bracket the flight: the panel is still on top after 30 frames and gone after
    // 90, with no call from here to close it.
    engine::Application::StepFrames(30);
    EXPECT_TRUE(OnTop(screens::ComPanelType::RewardPanel)) << "still flying";
    engine::Application::StepFrames(60);
    EXPECT_FALSE(OnTop(screens::ComPanelType::RewardPanel));
    EXPECT_TRUE(std::find(traced.begin(), traced.end(), "merge: reward flight of diamonds") != traced.end());

    // The panel pointer is used again after the close, so this part relies on the panel being kept
    // and reopened, not destroyed.
    ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
    EXPECT_TRUE(controller->isCoins);
    EXPECT_EQ(p->image.get(), p->Coins.get());
}
