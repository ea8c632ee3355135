// The older settings box's states and its outside touch.
#include <gtest/gtest.h>

#include <any>

#include "battle/BattleRoomManager.h"
#include "data/SaveDataCom.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "frame/FrameComponentTypes.h"
#include "frame/core/HostFacade.h"
#include "merge/ComposeGameController.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/SettingPanel.h"
#include "screens/SettingView.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

// The older settings box: opened and closed by its animator states, a tap during either is ignored, and once
// open a touch anywhere but on its own widgets (tagged "miss") closes it.
TEST(SettingPanel, AnimatorStatesOpenAndCloseItAndAnOutsideTouchClosesIt) {
    // The three states carry no clips or transitions, so nothing here reports the end of an
    // animation. The test calls the two finished methods itself, and can therefore hold the panel
    // in Showing or Hiding as long as it needs.
    engine::Blueprints::RegisterController("Animators/SettingPanelTest", R"(animator:
  name: SettingPanelTest
  defaultState: Idle
  states:
    - { name: Idle }
    - { name: UI_Setting_Show }
    - { name: UI_Setting_Hide }
)",
                                           "SettingPanelTest");
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The canvas has the size of the touch coordinates used below: 540, 960 is its centre, where
    // the box lies, and 100, 1800 is near a corner, well clear of a box 400 wide.
    static_cast<engine::RectTransform&>(canvas->transform()).setSizeDelta({1080, 1920});
    engine::GameObject* box = engine::GameObject::Create<engine::RectTransform>("Box", &canvas->transform());
    static_cast<engine::RectTransform&>(box->transform()).setSizeDelta({400, 400});
    box->AddComponent<engine::Image>();
    // The tag is what makes a touch on the box count as its own. Without it the first touch below
    // would close the panel.
    box->setTag(SettingPanel::MissTag);
    auto* animator = box->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(
        engine::Resources::Load<engine::RuntimeAnimatorController>("Animators/SettingPanelTest"));
    auto* panel = box->AddComponent<SettingPanel>();
    // The panel looks up its animator on its first frame, so the animator has to be on the box
    // already and a step must pass before the first switch.
    engine::Application::Step(0.02f);
    ASSERT_EQ(panel->animator.get(), animator) << "fetched on its first frame";
    // Read anew on each call, since a stored state info would still describe the earlier state.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0); };

    panel->switchFullSetting();
    EXPECT_TRUE(state().IsName(SettingPanel::ShowState));
    EXPECT_EQ(panel->status, SettingAnimStatus::Showing);
    panel->switchFullSetting();  // while it opens
    // A second switch during the opening must neither reverse it nor start it again; the status
    // stays at Showing until the finished call.
    EXPECT_EQ(panel->status, SettingAnimStatus::Showing);
    panel->showFullSettingFinished();
    EXPECT_EQ(panel->status, SettingAnimStatus::Show);
    EXPECT_TRUE(panel->showOrHide);

    struct Touch {
        engine::Vector2 at;
        SettingAnimStatus after;
    } touches[] = {
        {{540, 960}, SettingAnimStatus::Show},     // on the box itself
        {{100, 1800}, SettingAnimStatus::Hiding},  // outside it
    };
    // The order matters: the touch on the box must leave it open, or the outside touch would have
    // nothing to close.
    for (const Touch& t : touches) {
        engine::Input::TouchDown(0, t.at);
        // A frame runs after the press and another after the release, so the panel gets to see
        // both before its status is read.
        engine::Application::Step(0.02f);
        engine::Input::TouchUp(0, t.at);
        engine::Application::Step(0.02f);
        EXPECT_EQ(panel->status, t.after) << t.at.x;
    }
    // The outside touch goes through the same closing state as a switch would, and the status
    // stays at Hiding until the finished call below.
    EXPECT_TRUE(state().IsName(SettingPanel::HideState));
    panel->hideFullSettingFinished();
    EXPECT_EQ(panel->status, SettingAnimStatus::Hide);
    EXPECT_FALSE(panel->showOrHide);
    // The same outside point that closed the box is touched again, so the only difference is that
    // the box is now closed.
    engine::Input::TouchDown(0, {100, 1800});
    engine::Application::Step(0.02f);
    engine::Input::TouchUp(0, {100, 1800});
    engine::Application::Step(0.02f);
    EXPECT_EQ(panel->status, SettingAnimStatus::Hide) << "a closed box ignores touches";
}
