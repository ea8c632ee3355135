// The dropped item's growth, its own pick-up after 5 s or the manager's, its flight to the player and the
// one buff it gives.
#include <gtest/gtest.h>

#include <optional>

#include "ContentBlueprints.h"
#include "ItemsFixture.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "frame/ComEventCenter.h"
#include "frame/FrameComponentTypes.h"
#include "screens/AutoRotation.h"
#include "screens/DisplayManager.h"
#include "screens/ScreenComponentTypes.h"
#include "targets/TargetManager.h"

namespace {

using screens::AutoRotation;
using screens::DisplayManager;
using screentest::Items;

// Follows one drop along a single clock: the steps below add up to 1.0 s, 2.5 s, 5.1 s and 6.2 s,
// so each check falls just past the moment it tests.
TEST_F(Items, ADropGrowsSpinsAndPicksItselfUpAfterFiveSeconds) {
    engine::Ref<AutoRotation> drop(Drop());
    engine::Application::StepFrames(1, 0.05f);
    ASSERT_TRUE(drop->mBeginUpdate);
    ASSERT_NE(drop->mEffect, nullptr);
    Seconds(0.95f);
    // Growing to 2 in 2 s gives 1 at 1 s; the tolerance absorbs the error of whole frames.
    EXPECT_NEAR(drop->transform().localScale().x, 1, 0.06f) << "half way at 1 s";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(drop->transform().localScale().x, 2) << "full size from 2 s on";
    EXPECT_TRUE(given.empty());
    Seconds(2.6f);
    EXPECT_FALSE(drop->mBeginUpdate) << "picked up after 5 s";
    EXPECT_TRUE(mgr.dropItems.empty());
    // The pick-up at 5 s only starts the flight. The drop is destroyed and its buff handed over
    // within the next 1.1 s, and the Ref then tests false.
    Seconds(1.1f);
    EXPECT_FALSE(drop);
    EXPECT_EQ(given, std::vector<int>{7});
}

TEST_F(Items, TheManagersCollectionPicksEachDropUpOnce) {
    engine::Ref<AutoRotation> drop(Drop());
    engine::Application::StepFrames(1, 0.05f);
    mgr.PickUpItem();
    // The second call comes while the drop is still in flight, so a drop left in the list would
    // pay out twice.
    mgr.PickUpItem();
    Seconds(6);
    EXPECT_EQ(given, std::vector<int>{7}) << "one buff, also past its own timer";
    EXPECT_FALSE(drop);
}

TEST_F(Items, ADropWithoutItsGlowWaitsForTheManager) {
    engine::LogCapture log;
    engine::Ref<AutoRotation> drop(Drop("no_such_glow"));
    // Longer than the five seconds after which a drop with its glow picks itself up.
    Seconds(6);
    EXPECT_TRUE(log.Contains("AutoRotation effectBlueprint is null !!!"));
    EXPECT_TRUE(drop) << "no timer of its own";
    EXPECT_TRUE(given.empty());
    mgr.PickUpItem();
    Seconds(1.1f);
    EXPECT_EQ(given, std::vector<int>{7});
}

}  // namespace
