// The effect check over stepped frames: the frame rate follows the frame length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/CheckPracticeSystemTool.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace {
std::filesystem::path EffectFolder() {
    auto dir = std::filesystem::path(engine::Application::dataPath()) / "Resources" / "Blueprints" / "Effect";
    std::filesystem::create_directories(dir);
    return dir;
}
void MakeEmptyFile(const std::filesystem::path& path) {
    std::ofstream file(path);
}

}  // namespace

TEST(EffectCheck, EndsAtOnceWithoutARateOrWithoutEffects) {
    engine::LogCapture log;
    MakeEmptyFile(EffectFolder() / "spark.yaml.meta");
    auto* early = engine::GameObject::Create("early")->AddComponent<CheckPracticeSystemTool>();
    early->BeginEffectTest();  // within the first half second: no rate yet
    engine::Application::StepFrames(2);
    EXPECT_FALSE(early->checking());
    EXPECT_TRUE(early->effectNames().empty());  // only a ".meta" file
    EXPECT_TRUE(early->slowEffects().empty());

    auto* late = engine::GameObject::Create("late")->AddComponent<CheckPracticeSystemTool>();
    engine::Application::StepFrames(40);
    ASSERT_GT(late->currentFps(), 0);
    late->BeginEffectTest();
    engine::Application::StepFrames(2);
    EXPECT_FALSE(late->checking());
    EXPECT_TRUE(late->slowEffects().empty());
}

TEST(EffectCheck, EachNewLowOfASlowEffectAddsAReportRecord) {
    engine::LogCapture log;
    MakeEmptyFile(EffectFolder() / "smoke.yaml");
    auto* tool = engine::GameObject::Create("tool")->AddComponent<CheckPracticeSystemTool>();
    engine::Application::StepFrames(40, 1.0f / 60.0f);
    tool->BeginEffectTest();
    EXPECT_EQ(tool->effectNames(), std::vector<std::string>{"smoke"});
    EXPECT_EQ(tool->effectName(), "Blueprints/Effect/smoke");
    engine::Application::StepFrames(40, 1.0f / 40.0f);  // 40 frames a second
    std::size_t at40 = tool->slowEffects().size();
    EXPECT_GE(at40, 1u);
    engine::Application::StepFrames(40, 1.0f / 30.0f);  // 30: a new low
    std::size_t at30 = tool->slowEffects().size();
    EXPECT_GT(at30, at40);
    engine::Application::StepFrames(40, 1.0f / 45.0f);  // slow, but no new low
    EXPECT_EQ(tool->slowEffects().size(), at30);
    EXPECT_TRUE(log.Contains("LogEffectInfo m_CurrentFps=40"));
    EXPECT_TRUE(log.Contains("LogEffectInfo m_CurrentFps=30"));
    engine::Application::StepFrames(600, 1.0f / 60.0f);  // the effect's 6 s are over: the report
    EXPECT_FALSE(tool->checking());
    EXPECT_TRUE(log.Contains("被测试blueprint："));
}
