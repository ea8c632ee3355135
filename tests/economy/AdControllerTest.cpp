// The spacing of interstitials.
#include "EconomyFixture.h"
#include "economy/AdController.h"

using ecotest::Economy;

using AdGates = Economy;

// The test moves server time by changing the captured t, so nothing waits. The gap must be longer
// than 180 seconds: closed at 1180, open at 1181. The broadcast then restarts it from 1181, and
// 1362 is open again.
TEST_F(AdGates, InterstitialsAreSpacedBy180Seconds) {
    std::int64_t t = 1000;
    EconomyHooks::Get().serverNow = [&] { return t; };
    engine::GameObject::Create("Ads")->AddComponent<AdController>();
    engine::Application::StepFrames(1);  // its first frame starts the spacing
    t += 180;
    EXPECT_FALSE(AdController::CanPlayInterstitial());
    t += 1;
    EXPECT_TRUE(AdController::CanPlayInterstitial());
    engine::Messenger::Broadcast(AdController::RefreshChannel);
    EXPECT_FALSE(AdController::CanPlayInterstitial());
    t += 181;
    EXPECT_TRUE(AdController::CanPlayInterstitial());
}
