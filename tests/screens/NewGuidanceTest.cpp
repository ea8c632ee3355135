// The hint overlay's intro, close button and loop.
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
#include "screens/NewGuidance.h"
#include "screens/PanelManager.h"
#include "screens/ScreenComponentTypes.h"
#include "screens/ScrollView3DUtil.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

namespace {
// Plain pointers into one overlay's objects; they dangle once the overlay is closed.
struct Guidance {
    NewGuidance* guide;
    engine::Transform* close;
    engine::Animation* ani;
};
Guidance MakeGuidance() {
    engine::GameObject* g = engine::GameObject::Create("Guide");
    auto* ani = g->AddComponent<engine::Animation>();
    // Leaves PlayAni as the one thing that starts the intro, so the timings below count from that
    // call.
    ani->setPlayAutomatically(false);
    // Static because AddClip takes their addresses: the clips must outlive this function, and
    // every overlay made here shares them.
    static engine::AnimationClip start("GuideStart", 0.5f),
        loop("GuideAnimation", 1.0f, 60, engine::WrapMode::Loop);
    ani->AddClip(&start, "GuideStart");
    ani->AddClip(&loop, "GuideAnimation");
    engine::GameObject* btn = engine::GameObject::Create<engine::RectTransform>("Close", &g->transform());
    btn->AddComponent<engine::Image>();
    // Starts at zero scale, so that the grow-in can be seen as a change from 0 to 1.
    btn->transform().setLocalScale({0, 0, 0});
    auto* guide = g->AddComponent<NewGuidance>();
    guide->btnClose = btn->AddComponent<engine::Button>();
    return {guide, &btn->transform(), ani};
}
}  // namespace

TEST(Guidance, IntroThenTheCloseButtonGrowsInAndTheLoopPlays) {
    Guidance o = MakeGuidance();
    // The raw pointer can't tell that its object is gone, while this reference turns false when
    // the overlay is destroyed.
    engine::Ref<NewGuidance> alive(o.guide);
    engine::Application::Step(0.02f);
    o.guide->PlayAni();
    EXPECT_TRUE(o.ani->IsPlaying("GuideStart"));
    engine::Application::StepFrames(20, 0.02f);  // 0.4 s: still the intro
    EXPECT_FLOAT_EQ(o.close->localScale().x, 0);
    engine::Application::StepFrames(20, 0.02f);  // past 0.5 + 0.2 s
    // 40 frames make 0.8 s, past the 0.7 s at which the 0.5 s intro and the 0.2 s grow-in have
    // both ended, so the scale is exactly full.
    EXPECT_FLOAT_EQ(o.close->localScale().x, 1);
    EXPECT_TRUE(o.ani->IsPlaying("GuideAnimation"));
    o.guide->btnClose->onClick.Invoke();
    engine::Application::Step(0.02f);
    EXPECT_FALSE(alive) << "the close button removes the overlay";

    // Closed during the intro: the pending grow-in goes with it.
    Guidance early = MakeGuidance();
    engine::Application::Step(0.02f);
    early.guide->PlayAni();
    // Closed with no frame since PlayAni, so the grow-in is still waiting.
    early.guide->Close();
    // Another 0.8 s, long enough for a leftover grow-in to come due and touch the removed button;
    // the frames have to run through without that.
    engine::Application::StepFrames(40, 0.02f);
    engine::Application::Reset();
}
