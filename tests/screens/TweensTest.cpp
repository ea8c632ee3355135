// The blinking picture's steps, the group fade's run, delay, reverse and touch blocking, and the clock both
// tweens read from their files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "screens/Tweens.h"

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

// The clock's fields belong to the tweens' shared base: a file sets them, and writes them back, on either
// tween.
TEST(TweenClock, EitherTweenTakesItsClockFromAFileAndWritesItBack) {
    for (const std::string type : {"TweenScale", "TweenCanvasAlpha"}) {
        SCOPED_TRACE(type);
        const std::string path = "Tests/Tweens/" + type;
        const std::string text = "name: Tween\ncomponents:\n  - " + type +
                                 ":\n      during: 0.25\n      delay: 0.5\n      playOnAwake: true\n";
        engine::Blueprint* bp = engine::Blueprints::Register(path, text, type + ".yaml");
        ASSERT_NE(bp, nullptr);
        engine::GameObject* g = engine::Instantiate(bp);
        auto* clock = g->GetComponent<morlen::TweenClock>();
        ASSERT_NE(clock, nullptr);
        EXPECT_FLOAT_EQ(clock->during, 0.25f);
        EXPECT_FLOAT_EQ(clock->delay, 0.5f);
        EXPECT_TRUE(clock->mDoUpdate) << "played on awake";
        const std::string written = engine::Blueprints::Write(*g);
        for (const char* field : {"during: 0.25", "delay: 0.5", "playOnAwake: true"})
            EXPECT_NE(written.find(field), std::string::npos) << field << " in\n" << written;
        engine::Resources::Unregister(path);
    }
    engine::Application::Reset();
}
