// The screens' hooks the host fills: the battle menu's upgrade by ad asks the ad facade whether a rewarded ad
// is loaded.
#include <gtest/gtest.h>

#include <memory>

#include "GameHookWiring.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "services/AdManager.h"
#include "services/IronsrcAdProvider.h"

TEST(ScreenWiring, TheRewardedAdIsReadyOnlyWhenTheFacadeHasOneLoaded) {
    host::Services s;
    host::AddScreenHooks(s);
    ASSERT_TRUE(s.game.screens.rewardedAdReady);
    tarnix::AdManager::Reset();
    EXPECT_FALSE(s.game.screens.rewardedAdReady()) << "no ad provider";
    tarnix::AdManager::Instance()->Init(std::make_shared<tarnix::IronsrcAdProvider>());
    EXPECT_FALSE(s.game.screens.rewardedAdReady()) << "the provider has not loaded its ad yet";
    // The engine's ad stand-in answers within a few frames.
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_TRUE(s.game.screens.rewardedAdReady());
    tarnix::AdManager::Reset();
}
