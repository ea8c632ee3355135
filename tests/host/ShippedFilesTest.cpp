// The host parses the shipped blueprints only when they are first loaded, so a bad file would reach a player
// late: every shipped file is parsed here, with every component type the game registers.
#include <gtest/gtest.h>

#include "Scenes.h"
#include "engine/Application.h"
#include "engine/Blueprints.h"
#include "engine/Debug.h"

TEST(ShippedFiles, EveryBlueprintClipControllerAndSceneParses) {
    engine::LogCapture capture;
    host::RegisterScenes();  // links the game's component types
    auto report =
        engine::Blueprints::LoadFolder(SKARNWELL_TEST_BUILTIN_DIR, engine::Blueprints::Parsing::Now);
    EXPECT_EQ(report.failed, 0);
    EXPECT_GT(report.blueprints, 0);
    EXPECT_GT(report.scenes, 0);
    for (const std::string& line : capture.messages(engine::LogType::Error)) ADD_FAILURE() << line;
    engine::Application::Reset();
}
