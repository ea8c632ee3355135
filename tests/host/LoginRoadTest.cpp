// The road from boot to the login: the demo's press of the login button loads the player and leaves the
// splash; what the player earned and the sound switch are still there at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "FrameLoop.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundHooks.h"

namespace fs = std::filesystem;

namespace {

struct LoginRun {
    std::string transcript;
    int dollarsAtLogin = -1;
    double coinsAtLogin = -1;
    // What the demo left when it quit.
    int dollarsAtEnd = -1;
    double coinsAtEnd = -1;
};

// Plays the built-in demo (boot, "cred", the login press); `afterLogin` may change the player's state.
LoginRun PlayDemo(const std::function<void()>& afterLogin) {
    LoginRun run;
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        transcript.WatchSound();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        std::string error;
        host::AddScriptVerbs();
        auto script = host::PlayScript::Parse(host::DemoScript(), error);
        EXPECT_TRUE(script) << error;
        bool loggedIn = false;
        host::RunFrames(
            script ? &*script : nullptr, {8000}, [&](const std::string& s) { transcript.Line("script", s); },
            [&] {
                if (loggedIn || engine::SceneManager::GetActiveScene().name() == "Splash") return;
                loggedIn = true;
                run.dollarsAtLogin = tarnix::Player::instance().dollars();
                run.coinsAtLogin = morlen::SaveManager::Instance()->playerConfig.coins;
                if (afterLogin) afterLogin();
            },
            true);
        run.dollarsAtEnd = tarnix::Player::instance().dollars();
        run.coinsAtEnd = morlen::SaveManager::Instance()->playerConfig.coins;
        engine::Application::Quit();
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    run.transcript = out.str();
    return run;
}

}  // namespace

TEST(ThreadsLoginRoad, TheDemoLogsInAndASecondStartKeepsWhatThePlayerHas) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const fs::path root = engine::Application::persistentDataPath();

    LoginRun first = PlayDemo([] {
        tarnix::Player::instance().SetDollars(42);
        tarnix::Player::instance().SetCoins(1234);
        SoundController::setIsSoundOn(false);
    });
    for (const char* line :
         {"notification: cred", "sound: channel 0 plays BGM_LOBBY (music)",
          "script: press KpLoginPanel(Clone)/LoginBtn", "log: Player: loaded", "log: RangersAppLog login"})
        EXPECT_NE(first.transcript.find(line), std::string::npos) << line << "\n" << first.transcript;
    EXPECT_GE(first.dollarsAtLogin, 0) << "the login never left the splash\n" << first.transcript;
    EXPECT_TRUE(fs::exists(root / "MorlenData.bin"));
    EXPECT_TRUE(fs::exists(root / "player.bin"));

    LoginRun second = PlayDemo({});
    EXPECT_NE(second.transcript.find("nothing to copy"), std::string::npos);
    // The demo goes on after the login (a payout, a purchase, the board's income): the second start begins
    // with what the first one left.
    EXPECT_EQ(second.dollarsAtLogin, first.dollarsAtEnd);
    EXPECT_DOUBLE_EQ(second.coinsAtLogin, first.coinsAtEnd);
    // The sound switched off in the first run is read at the start of the second: no title music.
    EXPECT_NE(second.transcript.find("notification: cred"), std::string::npos);
    EXPECT_EQ(second.transcript.find("sound: channel 0 plays"), std::string::npos) << second.transcript;
}
