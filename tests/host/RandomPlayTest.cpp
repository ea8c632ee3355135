#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::Button* MakeButton() {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* g = engine::GameObject::Create<engine::RectTransform>("Ok", &canvas->transform());
    dynamic_cast<engine::RectTransform&>(g->transform()).setSizeDelta({400, 200});
    g->AddComponent<engine::Image>();
    return g->AddComponent<engine::Button>();
}

int Play(host::RandomPlay& play, int frames, std::vector<std::string>* said = nullptr) {
    int ran = 0;
    for (; ran < frames && !play.stuck(); ++ran) {
        play.Tick([&](const std::string& s) {
            if (said) said->push_back(s);
        });
        engine::Application::Step(1.0f / 60);
    }
    return ran;
}
}  // namespace

TEST(RandomPlay, WatchdogFiresOnlyAfterThirtySecondsWithNothingToPress) {
    host::RandomPlay idle(7);
    int ran = Play(idle, 4000);
    EXPECT_TRUE(idle.stuck());
    EXPECT_NEAR(ran, 30 * 60, 2);
    ASSERT_EQ(idle.findings().size(), 1u);
    EXPECT_EQ(idle.findings()[0].rfind("stuck: nothing to press for 30 s", 0), 0u);

    // A pressable widget keeps the watchdog quiet and gets pressed, even with the game time stopped.
    engine::Button* ok = MakeButton();
    int clicks = 0;
    auto clicked = ok->onClick.AddListener([&] { ++clicks; });
    engine::Time::setTimeScale(0);
    host::RandomPlay busy(7);
    std::vector<std::string> said;
    EXPECT_EQ(Play(busy, 2400, &said), 2400);
    EXPECT_FALSE(busy.stuck());
    EXPECT_TRUE(busy.findings().empty());
    EXPECT_GT(clicks, 5);
    EXPECT_NE(std::find(said.begin(), said.end(), "press Canvas/Ok"), said.end());
    engine::Time::setTimeScale(1);
}

TEST(RandomPlay, SameSeedSameActions) {
    MakeButton();
    std::vector<std::string> first, second;
    {
        host::RandomPlay play(42);
        Play(play, 600, &first);
    }
    {
        host::RandomPlay play(42);
        Play(play, 600, &second);
    }
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(first, second);
}

TEST(RandomPlay, CountsExceptionsAndUnexpectedErrors) {
    struct Case {
        engine::LogType type;
        const char* message;
        bool finding;
    };
    const Case cases[] = {
        {engine::LogType::Exception, "boom", true},
        {engine::LogType::Error, "SaveFile: torn record", true},
        {engine::LogType::Error, "PanelManager: no blueprint for MissionPanel", false},
        {engine::LogType::Error,
         "SaveManager load data exception=SaveFile: no record \"SaveVO\" in /tmp/MorlenData.bin", false},
        {engine::LogType::Warning, "slow frame", false},
    };
    for (const auto& c : cases) {
        host::RandomPlay play(1);
        if (c.type == engine::LogType::Exception)
            engine::Debug::LogException(std::runtime_error(c.message));
        else if (c.type == engine::LogType::Error)
            engine::Debug::LogError(c.message);
        else
            engine::Debug::LogWarning(c.message);
        EXPECT_EQ(play.findings().size(), c.finding ? 1u : 0u) << c.message;
    }
}
