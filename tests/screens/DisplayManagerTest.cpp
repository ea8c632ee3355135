// The display's shown item and its reuse.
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

// Shows, repeats, replaces and recalls an item, comparing object pointers to prove that a model is
// made once and then kept hidden for reuse.
TEST_F(Items, TheDisplayReusesItsModelAndStartsItFromRotationZero) {
    auto* display = engine::GameObject::Create("Display")->AddComponent<DisplayManager>();
    display->ShowItem(1);
    ASSERT_NE(display->go, nullptr);
    engine::GameObject* first = display->go;
    EXPECT_EQ(first->name(), "1");
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 0.5f) << "the blueprint's own scale";
    Seconds(2);  // the display's start shows the selected gun's item, 1, again
    // The model has turned by now, so the zero angle checked after the next ShowItem must come
    // from a reset.
    EXPECT_GT(std::abs(first->transform().localEulerAngles().y), 1);
    display->ShowItem(1);
    EXPECT_EQ(display->go, first);
    // The display's own start has shown item 1 as well, so three requests have left a single
    // entry.
    EXPECT_EQ(display->DisplayShowList.size(), 1u);
    EXPECT_NEAR(first->transform().localEulerAngles().y, 0, 1e-3f);
    display->ShowItem(999);
    EXPECT_EQ(display->go, nullptr) << "a missing model shows nothing";
    EXPECT_FALSE(first->activeSelf());
    // The event takes the same route as a direct ShowItem call, and the hidden model comes back
    // instead of a new one.
    ComEventCenter::Broadcast(ComEventTypeEnum::Set3DItem, 1);
    EXPECT_EQ(display->go, first);
    EXPECT_TRUE(first->activeSelf());
}

}  // namespace
