// The clock both tweens read from their files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "screens/TweenClock.h"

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
