// The destruction test's refused call.
#include <gtest/gtest.h>

#include "devtools/DestoryTestManager.h"
#include "devtools/PluginDestoryObject.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

TEST(DestructionTest, TheCallAfterTheDestructionIsRefusedAndAnEarlierOneMoves) {
    struct Case {
        float destroyDelay;
        bool refused;
    };
    for (Case c : {Case{3.0f, true}, Case{6.0f, false}}) {
        auto* target = engine::GameObject::Create("target");
        target->transform().setPosition({4, 5, 6});
        auto* plugin = target->AddComponent<Zt::Test::PluginDestoryObject>();
        auto* manager = engine::GameObject::Create("manager")->AddComponent<Zt::Test::DestoryTestManager>();
        manager->pObj = plugin;
        manager->destroyDelay = c.destroyDelay;
        engine::LogCapture log;
        engine::Application::StepFrames(60 * 5 + 10);
        EXPECT_EQ(log.Contains("MissingReferenceException"), c.refused) << c.destroyDelay;
        if (!c.refused) {
            EXPECT_EQ(target->transform().position().x, 0.0f);
        }
        engine::Application::StepFrames(90);
    }
    // Without a tested object nothing is scheduled.
    auto* idle = engine::GameObject::Create("idle")->AddComponent<Zt::Test::DestoryTestManager>();
    engine::LogCapture log;
    engine::Application::StepFrames(400);
    EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 0);
    (void)idle;
}
