// The host parses the shipped blueprints only when they are first loaded, so a bad file would reach a player
// late: every shipped file is parsed here, with every component type the game registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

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

// The developer tools' pass phrase is a setting of the source tree: no shipped file holds it.
TEST(ShippedFiles, TheDeveloperPassPhraseIsNotShipped) {
    namespace fs = std::filesystem;
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto settings = nlohmann::json::parse(read(fs::path(SKARNWELL_CONTENT_DIR) / "DevTools.json"));
    const std::string phrase = settings.at("packPassPhrase").get<std::string>();
    ASSERT_FALSE(phrase.empty());
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SKARNWELL_TEST_BUILTIN_DIR)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(read(entry.path()).find(phrase), std::string::npos) << entry.path();
    }
    EXPECT_GT(files, 0);
}
