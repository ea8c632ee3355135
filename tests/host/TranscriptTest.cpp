// The transcript's handlers go with it: what happens after it is gone reaches nothing of it (run under ASan).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Transcript.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/services/ServiceLog.h"
#include "frame/core/HostFacade.h"

namespace {

// Everything that writes into a transcript, once.
void EveryKindOfEvent() {
    engine::SceneManager::LoadScene("TranscriptScene");
    engine::Debug::Log("a log line");
    ZtCore::HostFacade::Instance().SendNotification("cred");
    engine::ServiceLog::Record("ads", "ShowRewarded", {"DoubleCoins"});
    engine::Application::Step(0.1f);
}

TEST(Transcript, ItsHandlersGoWithIt) {
    engine::SceneManager::Register("TranscriptScene", [](engine::Scene) {});
    std::vector<std::string> beneath;
    engine::Debug::SetSink([&](const engine::LogEntry& e) { beneath.push_back(e.message); });

    auto out = std::make_unique<std::ostringstream>();
    auto transcript = std::make_unique<host::Transcript>(*out);
    transcript->Attach();
    transcript->WatchSound();
    transcript->WatchNotifications();
    transcript->WatchServices();
    // Asking again adds nothing: one line per event.
    transcript->Attach();
    transcript->WatchNotifications();
    transcript->WatchServices();
    EveryKindOfEvent();
    const std::string text = out->str();
    for (const char* line : {"scene: loaded TranscriptScene", "log: a log line",
                             "notification: cred (main thread)", "service: ads.ShowRewarded(DoubleCoins)"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_EQ(text.find(line), text.rfind(line)) << line << " is written once";
    }
    EXPECT_TRUE(beneath.empty()) << "the transcript took the log lines";

    transcript.reset();
    out.reset();
    EXPECT_TRUE(engine::SceneManager::sceneLoaded().empty());
    EXPECT_TRUE(engine::SceneManager::sceneUnloaded().empty());
    EveryKindOfEvent();  // under ASan: nothing touches the freed transcript or its stream
    EXPECT_EQ(beneath, std::vector<std::string>{"a log line"}) << "the log went back to the sink beneath";
    engine::Debug::SetSink([](const engine::LogEntry&) {});
}

}  // namespace
