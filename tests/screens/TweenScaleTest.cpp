// The scale tween.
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
#include "screens/TweenClock.h"
#include "screens/TweenScale.h"
#include "screens/UIManager.h"

using namespace screens;
using screentest::Widgets;

// Runs the scale tween forwards through its delay and then backwards, by stepping frames of 0.02 s
// and reading the object's local scale.
TEST_F(Widgets, ScaleTweenRunsAfterItsDelayAndBack) {
    engine::GameObject* g = engine::GameObject::Create("Scale");
    // Kept inactive while the fields are set, so that playOnAwake starts the run with these
    // values.
    g->SetActive(false);
    auto* tw = g->AddComponent<morlen::TweenScale>();
    tw->from = {0, 0, 0};
    tw->to = {2, 2, 2};
    tw->during = 0.2f;
    tw->delay = 0.1f;
    tw->playOnAwake = true;
    g->SetActive(true);
    EXPECT_EQ(g->transform().localScale().x, 0) << "it starts from `from`";
    // 0.08 s in all, short of the 0.1 s delay; the 30 frames after it add 0.6 s, well past delay
    // and run together.
    engine::Application::StepFrames(4, 0.02f);
    EXPECT_EQ(g->transform().localScale().x, 0) << "still in its delay";
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_NEAR(g->transform().localScale().x, 2, 1e-3);
    EXPECT_FALSE(tw->mDoUpdate);
    tw->PlayReverse();
    engine::Application::StepFrames(30, 0.02f);
    EXPECT_NEAR(g->transform().localScale().x, 0, 1e-3);
}
