// The tutorial's variants, hints and end.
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
#include "screens/TutorialPanel.h"
#include "screens/UIEventListener.h"
#include "services/ContrastTest.h"

using namespace screens;

// Checks the tutorial panel in two ways: the plain table from variant and step to hint, and a live
// panel stepped frame by frame while the stored step, the test group or the merge controller's
// step changes under it. In the table variant A takes steps 1, 2, 3 to the same hints, B goes 3,
// 1, 2 and stays at 2 for step 7, and no variant gives 0, meaning no hint. The save record and the
// test group are global, so the tests that set them reset them at their end.
TEST(Tutorial, VariantAndStepTable) {
    struct Case {
        TutorialVariant variant;
        int step, hint;
    } cases[] = {{TutorialVariant::A, 1, 1}, {TutorialVariant::A, 2, 2},    {TutorialVariant::A, 3, 3},
                 {TutorialVariant::B, 1, 3}, {TutorialVariant::B, 2, 1},    {TutorialVariant::B, 3, 2},
                 {TutorialVariant::B, 7, 2}, {TutorialVariant::None, 1, 0}, {TutorialVariant::None, 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TutorialPanel::StartHint(c.variant, c.step), c.hint)
            << static_cast<int>(c.variant) << " at " << c.step;
}

namespace {
// Builds a panel with the three hint objects and the merge hint's finger as its children, so that
// destroying the panel takes them along. The panel's first frame has not run when this returns:
// the caller sets the stored step before stepping.
TutorialPanel* MakeTutorial() {
    engine::GameObject* g = engine::GameObject::Create("TutorialPanel");
    auto* t = g->AddComponent<TutorialPanel>();
    t->Step1Obj = engine::GameObject::Create("Step1", &g->transform());
    t->Step2Obj = engine::GameObject::Create("Step2", &g->transform());
    t->Step3Obj = engine::GameObject::Create("Step3", &g->transform());
    t->Finger2 = engine::GameObject::Create("Finger2", &g->transform());
    return t;
}
// The first test group whose features give the variant.
bool UseGroupOf(TutorialVariant want) {
    // Init1 puts a group in force as a side effect, so on success the matching group stays active
    // for the caller. For A a group that also has UseGuide_2 is passed over.
    for (int id : tarnix::ContrastTest::testGroupIds()) {
        tarnix::ContrastTest::Init1(id);
        if (TutorialPanel::StartVariant() == want &&
            (want != TutorialVariant::A || !tarnix::ContrastTest::UseGuide_2()))
            return true;
    }
    // The last group tried is still in force here, which is why callers run their checks inside
    // the if.
    return false;
}
}  // namespace

// Changes the stored step under a living panel and expects the shown hint to follow within two
// frames, without the panel being told.
TEST(Tutorial, HintsFollowTheStoredStep) {
    SaveDataCom::ResetForTest();
    SaveDataCom& save = SaveDataCom::Instance();
    if (UseGroupOf(TutorialVariant::A)) {
        save.SetGuideStep(1);
        TutorialPanel* t = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(t->shownHint(), 1) << "a new record shows the buy hint";
        save.SetGuideStep(2);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 2);
        save.SetGuideStep(3);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 3);
        engine::DestroyImmediate(&t->gameObject());
    }
    // In B the stored step runs ahead of the hint: step 3 shows hint 2, and step 4 shows none and
    // sets the flag.
    if (UseGroupOf(TutorialVariant::B)) {
        save.SetGuideStep(3);  // bought, not merged yet
        // Cleared first, so that the true expected below can come from the panel alone.
        save.SetHaveComputeEnterGame(false);
        TutorialPanel* t = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(t->shownHint(), 2);
        save.SetGuideStep(4);
        engine::Application::StepFrames(2, 0.02f);
        EXPECT_EQ(t->shownHint(), 0);
        EXPECT_TRUE(save.HaveComputeEnterGame()) << "the merge ends variant B";
        engine::DestroyImmediate(&t->gameObject());

        save.SetGuideStep(1);  // the start hint waits for nothing of its own
        // The flag is still true from the panel before, and the start hint shows all the same.
        TutorialPanel* first = MakeTutorial();
        engine::Application::Step(0.02f);
        EXPECT_EQ(first->shownHint(), 3);
    }
    // Later tests count on no group being in force, as the finger test does in its first frame.
    tarnix::ContrastTest::Reset();
    SaveDataCom::ResetForTest();
}

// Runs End() as a coroutine against a controller whose step is set by hand: at 2 it must hold
// back, at 3 it sets the flag, pops the panel and hides the second hint.
TEST(Tutorial, EndWaitsForTheControllersThirdStepThenLeavesTheStack) {
    SaveDataCom::ResetForTest();
    SaveDataCom::Instance().SetHaveComputeEnterGame(false);
    ComposeGameController* c =
        engine::GameObject::Create("controller")->AddComponent<ComposeGameController>();
    c->setEnabled(false);  // its own start would build the board
    TutorialPanel* t = MakeTutorial();
    // The panel is registered under its type before the push, so the push finds this one, and it
    // is on the stack before End() starts.
    PanelManager::Instance()->SetDefaultPopPanel(ComPanelType::TutorialPanel, t);
    PanelManager::Instance()->PushPanel(ComPanelType::TutorialPanel, false);
    t->StartCoroutine(t->End());
    c->NowStep = 2;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_FALSE(SaveDataCom::Instance().HaveComputeEnterGame());
    EXPECT_EQ(PanelManager::Instance()->Stack().size(), 1u);
    c->NowStep = 3;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_TRUE(SaveDataCom::Instance().HaveComputeEnterGame());
    EXPECT_TRUE(PanelManager::Instance()->Stack().empty());
    EXPECT_FALSE(t->Step2Obj->activeSelf());
    engine::Application::Reset();
    SaveDataCom::ResetForTest();
}

// The merge hint's finger: each round waits out its clip, slides 150 to the right in a second, fades, rests a
// second, then comes back opaque to its place with its clip playing again.
TEST(Tutorial, TheMergeHintsFingerLoopsClipSlideFadeAndRest) {
    TutorialPanel* t = MakeTutorial();
    // The animation gets a bare pointer, so this local keeps the clip alive until the panel has
    // been destroyed below.
    auto clip = std::make_shared<engine::AnimationClip>("MTutorialPanelFigerAni", 0.5f);
    clip->setLegacy(true);
    auto* anim = t->Finger2->AddComponent<engine::Animation>();
    anim->AddClip(clip.get(), "MTutorialPanelFigerAni");
    auto* image = engine::GameObject::Create<engine::RectTransform>("Image", &t->Finger2->transform())
                      ->AddComponent<engine::Image>();
    t->Finger2->transform().setLocalPosition({-300, -200, 0});
    engine::Application::Step(0.02f);  // the panel's first frame: no group, no hint
    t->Step2();
    const float dt = 0.02f;
    float at = 0;
    auto stepTo = [&](float when) {
        // The half frame of slack absorbs rounding in the running sum: 0.3 takes exactly 15 steps
        // of 0.02. The sum carries over between calls, so the times must rise.
        for (; at + dt / 2 < when; at += dt) engine::Application::Step(dt);
    };
    // Times count from the call of Step2(). A round lasts about 2.5 s: 0.5 for the clip, 1 for the
    // slide, 1 for the rest. So 1.0 is half way through the slide, at -300 + 75 = -225, and 3.5 is
    // the same point one round later.
    struct Check {
        float when, x, alpha;
        bool clipPlaying;
    } checks[] = {
        {0.3f, -300, 1, true},   // the leading pause, as long as the clip
        {1.0f, -225, 1, false},  // half way, linear
        {1.7f, -150, 0, false},  // slid and faded
        {2.4f, -150, 0, false},  // the rest
        {2.7f, -300, 1, true},   // back, opaque, the clip again
        {3.5f, -225, 1, false},  // the second round runs as the first
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.when);
        stepTo(c.when);
        // The slide covers 3 units a frame (150 * 0.02), so 4 allows for being one frame off.
        EXPECT_NEAR(t->Finger2->transform().localPosition().x, c.x, 4.0f);
        EXPECT_NEAR(image->color().a, c.alpha, 0.01f);
        EXPECT_EQ(anim->IsPlaying("MTutorialPanelFigerAni"), c.clipPlaying);
    }
    engine::DestroyImmediate(&t->gameObject());
    // Nothing is compared here; the frames would let a loop that outlived the panel reach for its
    // destroyed finger.
    engine::Application::StepFrames(3, dt);  // the loop ends with the panel
}
