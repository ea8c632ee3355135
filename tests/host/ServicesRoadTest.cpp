// The host on a machine without network: the game server is set, nothing answers, and the country look-up
// fails once per attempt while the start-up road goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

#include "Scenes.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Connection.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/net/LocalServers.h"
#include "frame/core/HostFacade.h"

namespace {
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(ThreadsServicesRoad, WithoutNetworkTheLookupFailsOncePerAttemptAndTheGameGoesOn) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::string nowhere = "http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/";
    ::setenv("SKARNWELL_GAME_SERVER", nowhere.c_str(), 1);
    ::setenv("SKARNWELL_GEO1", nowhere.c_str(), 1);
    std::ostringstream out;
    bool cred = false;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        engine::Connection watching = ZtCore::HostFacade::Instance().AddWatcher(
            [&](const ZtCore::Notification& n) { cred |= n.Name() == "cred"; });
        // Short frames, so the 30 s between attempts only pass when the test says; waits end on what they
        // wait for (a busy machine may take a while to refuse a connection).
        auto stepUntil = [](const std::function<bool()>& done) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!done() && std::chrono::steady_clock::now() < until) {
                engine::Application::Step(1.0f / 600.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        // Counted from the log (the transcript's stream is also written by the worker).
        engine::LogCapture log(/*passThrough=*/true);
        auto errors = [&log] {
            int n = 0;
            for (const std::string& m : log.messages(engine::LogType::Error))
                n += m.rfind("HttpClient Error: ", 0) == 0;
            return n;
        };
        stepUntil([&] { return cred && errors() >= 1; });
        engine::Application::Step(30.0f);  // the next attempt is due
        stepUntil([&] { return errors() >= 2; });
        for (int i = 0; i < 30; ++i) engine::Application::Step(1.0f / 600.0f);  // nothing more comes
        watching.disconnect();
        engine::Application::Quit();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    engine::Application::Reset();
    ::unsetenv("SKARNWELL_GAME_SERVER");
    ::unsetenv("SKARNWELL_GEO1");
    std::string text = out.str();
    EXPECT_TRUE(cred) << text;
    EXPECT_EQ(Count(text, "error: HttpClient Error: "), 2) << text;
    EXPECT_NE(text.find("settings: gameServer (set)"), std::string::npos);
    EXPECT_EQ(text.find(nowhere), std::string::npos) << "addresses stay out of the transcript";
}
