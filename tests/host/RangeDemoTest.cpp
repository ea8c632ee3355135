// The range demo of `--range-level`: after the login the host starts the level as its card would, the field
// loads behind the loading notifications, the match root's mediator starts and the view lists the first
// round's targets with the screen points to aim at.
#include <gtest/gtest.h>

#include <sstream>

#include "FrameLoop.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

TEST(ThreadsRangeDemo, StartsTheLevelAndListsItsFirstRound) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::RangeLevel() = 1;
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        std::string error;
        auto script = host::PlayScript::Parse(host::RangeScript(), error);
        ASSERT_TRUE(script) << error;
        host::RunFrames(
            &*script, {8000}, [&](const std::string& s) { transcript.Line("script", s); }, {}, true);
        host::RangeLevel() = 0;
        engine::Application::Quit();
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    const std::string t = out.str();
    std::vector<std::string> order = {
        "range: level 1: started from the host", "level: start 1 (target)", "notification: loading",
        "notification: loadpro",
        // The match root's mediator starts on the set-up's "sready".
        "notification: sready", "match: level 1 started: rounds 0 to 4",
        "match: rifle 1, 5 shots, wind (0.0, 0.0, 0.0)", "match: round 0 of 4",
        "match: round 0: Target_Plate(Clone) (target) at (0.0, 1.5, 20.0) screen ("};
    std::size_t at = 0;
    for (const auto& line : order) {
        std::size_t found = t.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << t;
        at = found;
    }
    EXPECT_EQ(t.find("StaticObjectManager:"), std::string::npos) << t;
}
