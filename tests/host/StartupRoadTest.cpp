// The start-up road of the host, run twice on one persistent folder: the first start copies and unpacks the
// packed data, the second finds nothing to copy; both reach "cred" after the tables loaded on the worker.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "FrameLoop.h"
#include "HostRuns.h"
#include "PlayScript.h"
#include "Scenes.h"
#include "ScriptVerbs.h"
#include "Transcript.h"
#include "Wiring.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "frame/boot/Global.h"
#include "frame/core/HostFacade.h"
#include "frame/crypto/CipherSettings.h"
#include "support/StepUntil.h"

namespace fs = std::filesystem;

namespace {

// A play script played to its end on the running start, its lines in the transcript.
void playScript(host::Transcript& transcript, const std::string& text) {
    std::string error;
    auto script = host::PlayScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    host::RunFrames(
        &*script, {3000}, [&](const std::string& s) { transcript.Line("script", s); }, {}, true);
}

// One start of the host until "cred" or `frames` frames; `play` runs first, on the start's first frames.
std::string runRoad(int frames = 3000, const std::function<void(host::Transcript&)>& play = {}) {
    std::ostringstream out;
    {
        host::Transcript transcript(out);
        transcript.Attach();
        host::Wiring wiring = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        host::AddScriptVerbs();
        engine::SceneManager::LoadScene("Splash");
        // The worker writes to the transcript too: wait on the main thread's notification, not on the text.
        bool cred = false;
        auto watcher = ZtCore::HostFacade::Instance().AddWatcher(
            [&](const ZtCore::Notification& n) { cred |= n.Name() == "cred"; });
        if (play) play(transcript);
        testsupport::StepUntil([&] { return cred; }, frames);
        watcher.disconnect();
        engine::Application::StepFrames(2);
        engine::Application::Quit();
        engine::Application::Reset();
        engine::Debug::SetSink([](const engine::LogEntry&) {});
    }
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

// The record names of the error lines; the whole line for any other error.
std::vector<std::string> errorLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("error:") == std::string::npos) continue;
        auto at = line.find("no record \"");
        if (at == std::string::npos) {
            out.push_back(line);
            continue;
        }
        at += 11;
        out.push_back(line.substr(at, line.find('"', at) - at));
    }
    return out;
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
    // The only errors of a first start: the names of the hooks still to be reached. The save manager's
    // missing records are a new player's, not errors.
    std::vector<std::string> expected;
    for (const auto& hook : hosttest::hooksStillToBeReached)
        expected.push_back("[frame 0 t=0.00] error: " + hosttest::NotFilled(hook));
    EXPECT_EQ(errorLines(first), expected) << first;
    EXPECT_NE(first.find("SaveManager: no saved SaveVO yet"), std::string::npos);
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
    // The streaming folder of the test holds no engine configuration and no packed data, only the layout
    // files the scenes are read from.
    for (const char* layout : {"blueprints", "scenes"})
        fs::copy(fs::path(SKARNWELL_TEST_BUILTIN_DIR) / layout,
                 fs::path(engine::Application::streamingAssetsPath()) / layout, fs::copy_options::recursive);
    std::string text = runRoad(60);
    EXPECT_NE(text.find("ReadAsync WWW error: "), std::string::npos) << text;
    EXPECT_NE(text.find("the start stops at the failure screen"), std::string::npos) << text;
    EXPECT_EQ(text.find("Can't show the resource"), std::string::npos) << text;
    EXPECT_EQ(text.find("notification: startup"), std::string::npos) << text;
}

namespace {
// The tables line of a transcript.
std::string tablesLine(const std::string& text) {
    std::size_t at = text.find("tables: loaded");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
}
}  // namespace

TEST(ThreadsStartupRoad, ADamagedInstallRepairsItselfAndWithoutItsArchiveWaitsForARetryOnTheFailureScreen) {
    // A copy of the built-in data that this test may damage.
    const fs::path builtin = fs::path(engine::Application::temporaryCachePath()) / "builtin";
    fs::copy(SKARNWELL_TEST_BUILTIN_DIR, builtin, fs::copy_options::recursive);
    const fs::path root = engine::Application::persistentDataPath();
    engine::Application::setStreamingAssetsPath(builtin.string());
    std::string first = runRoad();
    const std::string fullCounts = tablesLine(first);
    ASSERT_NE(fullCounts.find("DataReady true"), std::string::npos) << first;

    // Each table and the design data, damaged: repaired at the next start, with the full record counts.
    for (const char* file : {"Sound.cfg", "String.cfg", "TargetData.cfg", "GamePredata.bin"}) {
        SCOPED_TRACE(file);
        const fs::path p = root / "ReadWritePath/Config" / file;
        std::string bytes = readText(p);
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        engine::Application::setStreamingAssetsPath(builtin.string());
        std::string text = runRoad();
        EXPECT_NE(text.find(p.string() + " is damaged; copying it again"), std::string::npos) << text;
        EXPECT_EQ(tablesLine(text), fullCounts);
        EXPECT_NE(text.find("notification: cred"), std::string::npos);
    }

    // With the archive damaged too, the start ends on the failure screen; its retry shows it again while the
    // archive stays damaged, and goes on to the login once the archive is mended.
    const fs::path archive = builtin / "ReadWritePath.zip", whole = builtin / "ReadWritePath.zip.whole";
    fs::remove(root / "ReadWritePath/Config/Sound.cfg");
    fs::copy_file(archive, whole);
    fs::resize_file(archive, fs::file_size(archive) - 10);
    engine::Application::setStreamingAssetsPath(builtin.string());
    const std::string retry = "RoomIsFullRoot(Clone)/Panel/BtnRetry";
    std::string text = runRoad(300, [&](host::Transcript& t) {
        playScript(t, "until-interactable " + retry + " 600\npress " + retry + "\nwait 10\n" +
                          "until-interactable " + retry + " 600\n");
        fs::rename(whole, archive);
        playScript(t, "press " + retry + "\n");
    });
    const std::string failed = "cannot check the installed tables";
    expectInOrder(
        text, {failed, "the start stops at the failure screen", "script: press " + retry,
               "the start is tried again", failed, "the start stops at the failure screen",
               "script: press " + retry, "the start is tried again", "Sound.cfg is missing; copying it again",
               "notification: startup", "DataReady true", "notification: cred"});
    EXPECT_EQ(tablesLine(text), fullCounts);
    std::size_t startups = 0;
    for (std::size_t at = 0; (at = text.find("notification: startup", at)) != std::string::npos; ++at)
        ++startups;
    EXPECT_EQ(startups, 1u);
    for (const char* wrong : {"Can't show the resource", "nothing there to press", "gave up waiting"})
        EXPECT_EQ(text.find(wrong), std::string::npos) << wrong << "\n" << text;
}

TEST(ThreadsStartupRoad, NoTranscriptLineContainsAConfiguredKey) {
    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::string text = runRoad();
    ASSERT_NE(text.find("notification: cred"), std::string::npos) << text;
    const auto& secrets = frame::crypto::CipherSettings::Current();
    for (const std::string& key : {Global::usageAnalyticsAppKey, secrets.sharedSecret, secrets.comSaveKey})
        EXPECT_EQ(text.find(key), std::string::npos) << "a key in the transcript:\n" << text;
}
