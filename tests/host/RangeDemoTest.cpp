// The range demo of `--range-level`: after the login the level's field loads behind the loading
// notifications, the match root's mediator starts, its first round's targets are listed and the scripted shot
// kills the first of them.
#include <gtest/gtest.h>

#include <sstream>

#include "Frames.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"

TEST(ThreadsRangeDemo, LoadsTheFieldListsRoundOneAndShootsItsFirstTarget) {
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
        "range: level 1: loading its field", "notification: loading", "notification: loadpro",
        // The match root's mediator starts on the set-up's "sready".
        // A target match counts the level's rounds (its round map goes up to 4), whatever the login started.
        "notification: sready", "match: level 1 started: rounds 0 to 4",
        "range: field \"UnPack/Field_Harbor\" and match root ready",
        // On the field where their records put them, not turned about the shooter.
        "range: round 1: Target_Plate(Clone) (target) at (-2.0, 1.5, 20.0) life 1",
        "range: round 1: Target_Bottle(Clone) (target) at (2.0, 1.2, 25.0) life 1",
        "range: shot at Target_Plate(Clone): hit, damage 1",
        // The bull's eye shows the plate's ring effect where it hit.
        "range: Target_Plate(Clone): effect Fx_Bullseye(Clone) at (-2.0, 2.0, 20.0)",
        "range: Target_Plate(Clone): life 1 -> 0, reaction hit, dead"};
    std::size_t at = 0;
    for (const auto& line : order) {
        std::size_t found = t.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << t;
        at = found;
    }
    EXPECT_EQ(t.find("StaticObjectManager:"), std::string::npos) << t;
}
