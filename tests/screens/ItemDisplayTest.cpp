// The turning 3D items: the display's shown item and its reuse, and the dropped item's growth, its own
// pick-up after 5 s or the manager's, its flight to the player and the one buff it gives.
#include <gtest/gtest.h>

#include <optional>

#include "ContentBlueprints.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "frame/ComEventCenter.h"
#include "frame/FrameComponentTypes.h"
#include "screens/ItemDisplay.h"
#include "screens/ScreenComponentTypes.h"
#include "targets/TargetManager.h"

namespace {

using screens::AutoRotation;
using screens::DisplayManager;

// Drives dropped items (AutoRotation) and the one-model display (DisplayManager) on simulated
// time. The fixture links the component types, loads two blueprints and records the id of each
// ADD_PLAYER_BUFF message in `given`. Drop also registers its item with `mgr`, so a pick-up can
// start from the item's own timer or from the manager, and `given` shows that one buff comes out
// either way. Tests hold a drop in an engine::Ref, which turns false when the object is destroyed.
class Items : public ::testing::Test {
  protected:
    void SetUp() override {
        screens::LinkComponentTypes();
        Zt::Framework::LinkComponentTypes();
        blueprints.emplace(std::vector<std::string>{"3DItem/1", "Blueprints/Effect/diaoluo_wupin"});
        buffs = engine::Messenger::Listen("ADD_PLAYER_BUFF", [this](int id) { given.push_back(id); });
    }
    void TearDown() override {
        // The listener goes first, so nothing sent during the reset reaches `given`; the
        // blueprints go last, once the scene is cleared.
        buffs = {};
        engine::Application::Reset();
        blueprints.reset();
    }
    AutoRotation* Drop(const char* effect = "diaoluo_wupin") {
        auto* item = engine::GameObject::Create("Drop");
        item->transform().setPosition({2, 0, 10});
        auto* a = item->AddComponent<AutoRotation>();
        a->mDisplayEffectName = effect;
        a->InitData(7, 2, nullptr, {}, &mgr, {0, 1.5f, 0});
        mgr.AddDropItem(a);
        return a;
    }
    // Frames last 0.05 s, 20 to a second. Adding 0.5 before the cast rounds to the nearest frame,
    // so 0.95 s is 19 frames even if the product falls just short of 19.
    static void Seconds(float s) { engine::Application::StepFrames(static_cast<int>(s * 20 + 0.5f), 0.05f); }

    std::optional<screentest::ContentBlueprints> blueprints;
    TargetManager mgr;
    engine::Connection buffs;
    std::vector<int> given;
};

TEST_F(Items, ADropGrowsSpinsAndPicksItselfUpAfterFiveSeconds) {
    engine::Ref<AutoRotation> drop(Drop());
    engine::Application::StepFrames(1, 0.05f);
    ASSERT_TRUE(drop->mBeginUpdate);
    ASSERT_NE(drop->mEffect, nullptr);
    // With the frame already stepped this makes 20 frames, 1 s in all. The later waits bring the
    // total to 2.5 s, 5.1 s and 6.2 s, each a little past the moment it checks.
    Seconds(0.95f);
    EXPECT_NEAR(drop->transform().localScale().x, 1, 0.06f) << "half way at 1 s";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(drop->transform().localScale().x, 2) << "full size from 2 s on";
    EXPECT_TRUE(given.empty());
    Seconds(2.6f);
    EXPECT_FALSE(drop->mBeginUpdate) << "picked up after 5 s";
    EXPECT_TRUE(mgr.dropItems.empty());
    Seconds(1.1f);
    EXPECT_FALSE(drop);
    EXPECT_EQ(given, std::vector<int>{7});
}

TEST_F(Items, TheManagersCollectionPicksEachDropUpOnce) {
    engine::Ref<AutoRotation> drop(Drop());
    engine::Application::StepFrames(1, 0.05f);
    mgr.PickUpItem();
    mgr.PickUpItem();
    // Six seconds cover the flight and also the 5 s at which the drop would have picked itself up.
    Seconds(6);
    EXPECT_EQ(given, std::vector<int>{7}) << "one buff, also past its own timer";
    EXPECT_FALSE(drop);
}

TEST_F(Items, ADropWithoutItsGlowWaitsForTheManager) {
    engine::LogCapture log;
    engine::Ref<AutoRotation> drop(Drop("no_such_glow"));
    Seconds(6);
    EXPECT_TRUE(log.Contains("AutoRotation effectBlueprint is null !!!"));
    EXPECT_TRUE(drop) << "no timer of its own";
    EXPECT_TRUE(given.empty());
    mgr.PickUpItem();
    Seconds(1.1f);
    EXPECT_EQ(given, std::vector<int>{7});
}

TEST_F(Items, TheDisplayReusesItsModelAndStartsItFromRotationZero) {
    auto* display = engine::GameObject::Create("Display")->AddComponent<DisplayManager>();
    display->ShowItem(1);
    ASSERT_NE(display->go, nullptr);
    engine::GameObject* first = display->go;
    EXPECT_EQ(first->name(), "1");
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 0.5f) << "the blueprint's own scale";
    Seconds(2);  // the display's start shows the selected gun's item, 1, again
    EXPECT_GT(std::abs(first->transform().localEulerAngles().y), 1);
    // Asking for the item already shown builds no second model: the pointer and the list's size
    // stay the same, and only the turn starts over.
    display->ShowItem(1);
    EXPECT_EQ(display->go, first);
    EXPECT_EQ(display->DisplayShowList.size(), 1u);
    EXPECT_NEAR(first->transform().localEulerAngles().y, 0, 1e-3f);
    // The old model is hidden rather than destroyed, which is why the broadcast below can bring
    // back the same object.
    display->ShowItem(999);
    EXPECT_EQ(display->go, nullptr) << "a missing model shows nothing";
    EXPECT_FALSE(first->activeSelf());
    ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, 1);
    EXPECT_EQ(display->go, first);
    EXPECT_TRUE(first->activeSelf());
}

}  // namespace
