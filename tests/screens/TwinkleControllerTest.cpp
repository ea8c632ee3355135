// The blinking picture's steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "screens/TwinkleController.h"

using namespace screens;

TEST(Twinkle, StepsDownToNoneAndBackAndStopsWhenDisabled) {
    engine::GameObject* g = engine::GameObject::Create("Star");
    auto* img = g->AddComponent<engine::Image>();
    auto* t = g->AddComponent<TwinkleController>();
    t->twinkleSpeed = 2;  // a step each 0.05 s
    // The alpha in tenths each time it changes.
    std::vector<int> tenths{static_cast<int>(std::lround(img->color().a * 10))};
    for (int i = 0; i < 200 && tenths.size() < 24; ++i) {
        engine::Application::Step(0.01f);
        int now = static_cast<int>(std::lround(img->color().a * 10));
        if (now != tenths.back()) tenths.push_back(now);
    }
    // 1 down to 0 and up again, then down.
    EXPECT_EQ(tenths,
              (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7}));
    g->SetActive(false);
    float held = img->color().a;
    engine::Application::StepFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(img->color().a, held);
    g->SetActive(true);  // starts again from full
    EXPECT_FLOAT_EQ(img->color().a, 1.0f);
    engine::Application::Reset();
}
