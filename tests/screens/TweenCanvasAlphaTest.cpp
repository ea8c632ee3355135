// The group fade's run, delay, reverse and touch blocking.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "screens/TweenCanvasAlpha.h"
#include "screens/TweenClock.h"

TEST(TweenCanvasAlpha, FadesAfterItsDelayReversesAndLetsTouchesThroughOnlyWhileInvisible) {
    engine::GameObject* g = engine::GameObject::Create("Panel");
    g->SetActive(false);
    auto* f = g->AddComponent<morlen::TweenCanvasAlpha>();
    f->from = 0;
    f->to = 1;
    f->during = 1;
    f->delay = 0.5f;
    f->playOnAwake = true;
    g->SetActive(true);
    ASSERT_TRUE(f->canvasGroup);
    engine::CanvasGroup& group = *f->canvasGroup;
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts) << "a group faded from none catches nothing before it shows";

    struct Check {
        float after;  // seconds stepped since the last check
        float alpha;
        bool blocks;
    } forward[] = {{0.4f, 0, false}, {0.6f, 0.5f, true}, {0.7f, 1, true}};
    for (const Check& c : forward) {
        engine::Application::StepFrames(static_cast<int>(std::lround(c.after / 0.1f)), 0.1f);
        EXPECT_NEAR(group.alpha, c.alpha, 0.11f) << c.after;  // within a frame
        EXPECT_EQ(group.blocksRaycasts, c.blocks) << c.after;
    }
    EXPECT_FALSE(f->mDoUpdate) << "the run ends at its end";

    // Backwards, with the delay spent: down to none, and touches go through again.
    f->PlayReverse();
    engine::Application::StepFrames(5, 0.1f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.11f);
    engine::Application::StepFrames(7, 0.1f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);

    // Paused game time does not hold the fade: it runs on real time.
    engine::Time::setTimeScale(0);
    f->Play();
    engine::Application::StepFrames(12, 0.1f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    engine::Application::Reset();
}
