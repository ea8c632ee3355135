// The video receiver against a loopback recording program: a record name replays, anything else is refused.
#include <gtest/gtest.h>

#include <any>
#include <mutex>

#include "TempFolder.h"
#include "devtools/GameVideoReceiver.h"
#include "devtools/VideoReceiverScene.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SendMessage.h"
#include "engine/net/LocalServers.h"
#include "frame/core/HostFacade.h"
#include "support/StepUntil.h"

using devtest::TempFolder;
using nettest::RawListener;

namespace {
std::string ReadLine(int fd) {
    std::string got;
    char c;
    while (::recv(fd, &c, 1, 0) == 1 && c != '\n') got += c;
    return got;
}
}  // namespace

TEST(VideoReceiver, AReplaySceneThatFailsToLoadSendsNoRecord) {
    TempFolder rec;
    rec.Write("match_01.rec", "record");
    RawListener program([](int fd) { RawListener::SendAll(fd, "match_01.rec\n"); });
    std::vector<std::string> replays;
    auto watch = ZtCore::HostFacade::Instance().AddWatcher([&](const ZtCore::Notification& n) {
        if (n.Name() == "recs") replays.push_back(std::any_cast<std::string>(n.Body()));
    });
    engine::LogCapture log;
    // The boot object (and the loader's routines under it) outlives scene loads, as in the game.
    engine::GameObject* global = engine::GameObject::Create("Global");
    global->setTag("Global");
    engine::DontDestroyOnLoad(global);
    auto* receiver = global->AddComponent<GameVideoReceiver>();
    receiver->port = 1;  // nothing listens yet
    receiver->recordFolder = rec.path().string();

    // The loader's call after a failed load: the scene it names is not loaded.
    receiver->recStart("Rec");
    testsupport::StepUntil([] { return false; }, 30);
    EXPECT_TRUE(replays.empty());
    EXPECT_TRUE(log.Contains("scene Rec did not load"));

    // The same call after the scene did load plays the record.
    engine::SceneManager::Register("Rec", [](engine::Scene) {});
    receiver->port = program.port();
    receiver->Start();
    ASSERT_TRUE(testsupport::StepUntil([&] { return !replays.empty(); }));
    EXPECT_EQ(replays, std::vector<std::string>{"match_01.rec"});
}

TEST(VideoReceiver, ReplaysANamedRecordRefusesOtherNamesAndReportsTheEnd) {
    TempFolder rec;
    rec.Write("match_01.rec", "record");
    rec.Write("sub/inner.rec", "record");

    std::mutex m;
    std::string finished;
    RawListener program([&](int fd) {
        for (const char* name :
             {"../secret.rec", "sub/inner.rec", "/etc/passwd", "missing.rec", "match_01.rec"})
            RawListener::SendAll(fd, std::string(name) + "\n");
        std::string line = ReadLine(fd);
        std::lock_guard<std::mutex> lock(m);
        finished = line;
    });

    std::vector<std::string> replays;
    auto watch = ZtCore::HostFacade::Instance().AddWatcher([&](const ZtCore::Notification& n) {
        if (n.Name() == "recs") replays.push_back(std::any_cast<std::string>(n.Body()));
    });
    engine::SceneManager::Register("Rec", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Rec");
    testsupport::StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Rec"; });

    engine::LogCapture log;
    auto* receiver = engine::GameObject::Create("Global")->AddComponent<GameVideoReceiver>();
    receiver->port = program.port();
    receiver->recordFolder = rec.path().string();
    ASSERT_TRUE(testsupport::StepUntil([&] { return !replays.empty(); }));
    EXPECT_EQ(replays, std::vector<std::string>{"match_01.rec"});
    EXPECT_EQ(receiver->videoFileName(), "match_01.rec");
    for (const char* refused : {"../secret.rec", "sub/inner.rec", "/etc/passwd", "missing.rec"})
        EXPECT_TRUE(log.Contains(std::string("refused the record name '") + refused + "'")) << refused;

    // The replay's end reaches the object named "Global" by message and goes back to the program.
    EXPECT_TRUE(engine::SendMessageTo("Global", "OnGameVideoFinished", ""));
    ASSERT_TRUE(testsupport::StepUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return !finished.empty();
    }));
    EXPECT_EQ(finished, "Game Video Finished");
}

TEST(VideoReceiver, TheDeveloperSceneHookPutsTheReceiverOnTheBootObject) {
    engine::LogCapture quiet;
    auto* boot = engine::GameObject::Create("Global");
    auto* hook = engine::GameObject::Create("VideoReceiver")->AddComponent<VideoReceiverScene>();
    hook->port = 1;  // nothing listens: the client's own retries handle it
    testsupport::StepUntil([&] { return boot->GetComponent<GameVideoReceiver>() != nullptr; }, 5);
    EXPECT_NE(boot->GetComponent<GameVideoReceiver>(), nullptr);
    EXPECT_EQ(hook->gameObject().GetComponent<GameVideoReceiver>(), nullptr);
    EXPECT_EQ(boot->GetComponent<GameVideoReceiver>()->port, 1);
}
