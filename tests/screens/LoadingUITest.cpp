// The stand-alone loading scene's rings and slide.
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
#include "screens/LoadingSlide.h"
#include "screens/LoadingUI.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

TEST_F(Widgets, RingsTurnBothWaysAndTheSlideWrapsUntilStopped) {
    engine::GameObject* g = engine::GameObject::Create("Loading");
    auto* ui = g->AddComponent<LoadingUI>();
    ui->annular_big = &engine::GameObject::Create("Big", &g->transform())->transform();
    ui->annular_small = &engine::GameObject::Create("Small", &g->transform())->transform();
    engine::Application::StepFrames(50, 0.02f);
    // Fifty frames of 0.02 s make one second, in which each ring turns 80 degrees, or 1.6 a frame.
    // The tolerance is smaller than one frame's turn, so a skipped or doubled frame shows.
    EXPECT_NEAR(ui->annular_big->localEulerAngles().z, 80, 0.5);
    // The small ring turns the other way: -80 degrees reads as 280, since Euler angles are
    // reported from 0 to 360.
    EXPECT_NEAR(ui->annular_small->localEulerAngles().z, 280, 0.5);

    engine::GameObject* s = engine::GameObject::Create<engine::RectTransform>("Slide");
    // The y of 7 is there to show that the slide moves x alone.
    s->transform().setLocalPosition({0, 7, 0});
    auto* slide = s->AddComponent<LoadingSlide>();
    // The cast holds because the object was created with a RectTransform as its transform.
    slide->rt_slide = static_cast<engine::RectTransform*>(&s->transform());
    slide->STEP = 30;
    std::vector<float> xs;
    for (int f = 0; f < 5; ++f) {
        engine::Application::Step(0.02f);
        xs.push_back(s->transform().localPosition().x);
    }
    // The first step counts from -100, not from the x of 0 set above: -100 + 30 = -70. After -10
    // the next step would reach 20, which is past 5, so x goes back to -100.
    EXPECT_EQ(xs, (std::vector<float>{-70, -40, -10, -100, -70})) << "past 5 it starts again at -100";
    EXPECT_EQ(s->transform().localPosition().y, 7);
    slide->jumpLoop();
    engine::Application::StepFrames(3, 0.02f);
    // Where the slide comes to rest is left open; only its staying there over the next three
    // frames is checked.
    float stopped = s->transform().localPosition().x;
    engine::Application::StepFrames(3, 0.02f);
    EXPECT_EQ(s->transform().localPosition().x, stopped);
}
