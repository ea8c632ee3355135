// The battle menu's play script on a fresh player: the machine guns shown, the carousel turned, an attribute
// step bought with coins, and the battle level entered behind the loading screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EconomyScript.h"
#include "Frames.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

namespace {

std::vector<std::string> PlayBattleMenu() {
    std::ifstream in(std::string(SKARNWELL_CONTENT_DIR) + "/scripts/battle-stage.txt");
    std::ostringstream text;
    text << in.rdbuf();
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        host::AddScriptVerbs();
        engine::SceneManager::LoadScene("Splash");
        std::string error;
        auto script = host::PlayScript::Parse(text.str(), error);
        EXPECT_TRUE(script) << error;
        host::RunFrames(
            script ? &*script : nullptr, {20000}, [&](const std::string& s) { transcript.Line("script", s); },
            {}, true);
        engine::Application::Quit();
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    std::vector<std::string> lines;
    std::istringstream all(out.str());
    for (std::string line; std::getline(all, line);) {
        auto at = line.find("] ");
        lines.push_back(at == std::string::npos ? line : line.substr(at + 2));
    }
    return lines;
}

// The index of the first line at or after `from` that contains `part`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

}  // namespace

TEST(BattleMenuScript, ShowsTheGunsBuysAStepWithCoinsAndEntersTheLevel) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const auto lines = PlayBattleMenu();
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("nothing there to press"), std::string::npos) << l;
        EXPECT_EQ(l.find("can not found weapon model"), std::string::npos) << l;
    }
    int menu = Find(lines, "PracticeMainPanel: machine guns 40 31 41 42, on show 40, coins 300");
    ASSERT_GE(menu, 0);
    int next = Find(lines, "PracticeMainPanel: on show 31 Hailstorm", menu);
    ASSERT_GT(next, menu) << "the carousel turned to the next gun";
    int step = Find(lines, "PracticeMainPanel: upgrade, attributes 4002 4011 4021 4031, coins 100", next);
    ASSERT_GT(step, next) << "the first attribute's step for its 200 coins";
    int balance = Find(lines, "script: balances dollars=0 diamonds=0 coins=100", step);
    EXPECT_GT(balance, step);
    int enter = Find(lines, "PracticeMainPanel: enter level 1", step);
    ASSERT_GT(enter, step);
    int start = Find(lines, "level: start 1 (battle)", enter);
    int loading = Find(lines, "loading: in", enter);
    EXPECT_GT(start, enter);
    EXPECT_GT(loading, enter) << "behind the loading screen";
}
