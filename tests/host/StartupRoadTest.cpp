// The start-up road of the host, run twice on one persistent folder: the first start copies and unpacks the
// packed data, the second finds nothing to copy; both reach "cred" after the tables loaded on the worker.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Boot.h"
#include "Scenes.h"
#include "Transcript.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "frame/core/HostFacade.h"

namespace fs = std::filesystem;

namespace {

// Frames take no time here while the worker's job does: each frame waits a little of real time.
bool stepUntil(const std::function<bool()>& done, int frames) {
    return engine::Application::StepUntil(
        [&] {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        frames);
}

std::string runRoad(int frames = 3000) {
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::WireStartup(&transcript);
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        // The worker writes to the transcript too: wait on the main thread's notification, not on the text.
        bool cred = false;
        auto watcher = ZtCore::HostFacade::Instance().AddWatcher(
            [&](const ZtCore::Notification& n) { cred |= n.Name() == "cred"; });
        stepUntil([&] { return cred; }, frames);
        watcher.disconnect();
        engine::Application::StepFrames(2);
        engine::Application::Quit();
        host::UnwireStartup();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
    engine::Application::Reset();
    return out.str();
}

// Each text found after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const auto& p : parts) {
        std::size_t found = text.find(p, at);
        ASSERT_NE(found, std::string::npos) << "missing after position " << at << ": " << p << "\n" << text;
        at = found + p.size();
    }
}

std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ThreadsStartupRoad, FirstStartCopiesAndASecondFindsNothingToCopy) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    const fs::path root = engine::Application::persistentDataPath();

    std::string first = runRoad();
    expectInOrder(
        first, {"test group 6 settled (new)", "Global: loading the login panel UnPack/Dungeon/KpLoginPanel",
                "engine configuration read", "core initialised", "copy started", "copy finished",
                "notification: startup (main thread)", "tables: loaded on the worker thread",
                "DataReady true", "notification: cred (main thread)"});
    EXPECT_NE(first.find("SoundProxy "), std::string::npos);
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;
    EXPECT_EQ(readText(root / "tag.bin"), "1;1");
    EXPECT_TRUE(fs::is_regular_file(root / "ReadWritePath/Config/Bow.cfg"));
    EXPECT_TRUE(fs::is_directory(root / "StreamingAssets"));
    EXPECT_FALSE(fs::is_empty(root / "StreamingAssets"));

    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::string second = runRoad();
    expectInOrder(second, {"test group 6 settled", "engine configuration read", "core initialised",
                           "nothing to copy", "notification: startup", "tables: loaded on the worker thread",
                           "DataReady true", "notification: cred (main thread)"});
    EXPECT_EQ(second.find("(new)"), std::string::npos);
    EXPECT_EQ(second.find("copy started"), std::string::npos);
}

TEST(ThreadsStartupRoad, AMissingEngineConfigurationShowsTheFailureAndSendsNothing) {
    // The streaming folder of the test holds no built-in data.
    std::string text = runRoad(60);
    EXPECT_NE(text.find("ReadAsync WWW error: "), std::string::npos) << text;
    EXPECT_NE(text.find("Can't show the resource UnPack/RoomIsFullRoot"), std::string::npos) << text;
    EXPECT_EQ(text.find("notification: startup"), std::string::npos) << text;
}
