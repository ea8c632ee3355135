// The high-touch hint and its interrupt.
#include <gtest/gtest.h>

#include "WidgetsFixture.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ObjectPool.h"
#include "frame/TextItem.h"
#include "screens/TouchTipsManager.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Drives the touch hint by hand: a touch from half the screen height upward shows it, it blinks
// for four seconds and hides itself. An interrupt cuts that short and runs doQuitWork if one is
// set. All timing comes from the engine steps, so the step counts below stand for seconds.
TEST_F(Widgets, TouchTipsShowFromHalfTheScreenAndAnInterruptRunsTheQuit) {
    engine::GameObject* tips = engine::GameObject::Create<engine::RectTransform>("Tips");
    engine::GameObject* rect = engine::GameObject::Create<engine::RectTransform>("Rect", &tips->transform());
    rect->AddComponent<engine::Image>();
    tips->SetActive(false);
    auto* m = engine::GameObject::Create("Manager")->AddComponent<TouchTipsManager>();
    // The manager is handed only the inner rect, yet it is the parent, Tips, that is shown and
    // hidden.
    m->touchTipsRect = static_cast<engine::RectTransform*>(&rect->transform());
    // A round height puts the limit at exactly 500, so 499 and 500 test both sides of it.
    m->screenHeight = 1000;
    m->tryShowTips({10, 499});
    EXPECT_FALSE(tips->activeSelf()) << "one pixel below half";
    m->tryShowTips({10, 500});
    EXPECT_TRUE(tips->activeSelf()) << "exactly half";
    EXPECT_TRUE(m->isAnimated());
    engine::Application::StepFrames(190, 0.02f);  // 3.8 s
    EXPECT_TRUE(tips->activeSelf());
    // This brings the total to 4.2 s, just past the four blinks.
    engine::Application::StepFrames(20, 0.02f);
    EXPECT_FALSE(tips->activeSelf()) << "four blinks of a second";
    EXPECT_FALSE(m->isAnimated());

    int quits = 0;
    m->doQuitWork = [&] { ++quits; };
    m->tryShowTips({10, 900});
    engine::Application::StepFrames(10, 0.02f);
    // Comes 0.2 s into the first blink. The hint does not vanish at once: the running phase ends
    // its wait first, which the 0.6 s below allow for.
    m->interrupt();
    engine::Application::StepFrames(30, 0.02f);  // the phase's wait, then 0.1 s more
    EXPECT_FALSE(tips->activeSelf());
    // Exactly one: the quit work must not run again in the frames after the hint has closed.
    EXPECT_EQ(quits, 1);
    m->doQuitWork = nullptr;
    m->tryShowTips({10, 900});
    // 1.2 s is far less than the full four, so ending by now shows that the interrupt outlasts the
    // showing it was made in.
    engine::Application::StepFrames(60, 0.02f);  // still interrupted: ends early, no quit to run
    EXPECT_FALSE(m->isAnimated());
}
