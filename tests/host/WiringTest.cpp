// The host's one set of services: installed, taken back whole, installed again, and the road runs; a hook the
// game needs that is empty is reported by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "HostRuns.h"
#include "Scenes.h"
#include "Transcript.h"
#include "Wiring.h"
#include "economy/AdController.h"
#include "economy/KPAdManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/core/HostFacade.h"
#include "services/IAPManager.h"
#include "support/StepUntil.h"

namespace {

using hosttest::hooksStillToBeReached;
using hosttest::NotFilled;

// What the installed sets hold: the names of the needed hooks that are empty.
std::vector<std::string> InstalledUnfilled() {
    // Gathers the four global hook sets into a fresh Services, so that Unfilled judges what is
    // installed now and not what some Wiring handle reports about itself.
    host::Services now;
    now.frame = FrameHooks::Get();
    now.config = Zt::Data::ConfigHooks::Get();
    now.data = tarnix::DataHooks::Get();
    now.game = GameHooks::Get();
    return now.Unfilled();
}

// Runs the action with a log sink that keeps the error messages and drops the other entries. The
// messages come back in the order they were logged.
std::vector<std::string> ErrorsWhile(const std::function<void()>& run) {
    std::vector<std::string> errors;
    engine::Debug::SetSink([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) errors.push_back(e.message);
    });
    run();
    // The sink above holds a reference to the local vector, so it has to be replaced before the
    // function returns. The replacement discards entries; the sink that was set before the call is
    // not put back.
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    return errors;
}

}  // namespace

// Goes through two installations in one process. The first is only inspected and taken back; the
// second has to carry a full start, which shows that the first left nothing behind that gets in
// its way.
TEST(ThreadsWiring, WireUnwireAndWireAgainThenTheRoadRuns) {
    // A default Services has no hook filled, so its list names every needed one. It serves as the
    // baseline for "nothing installed" here and after each removal.
    const std::vector<std::string> everyNeededHook = host::Services{}.Unfilled();
    ASSERT_FALSE(everyNeededHook.empty());
    EXPECT_EQ(InstalledUnfilled(), everyNeededHook);

    {
        // The block bounds the handle's life: its destructor takes the services back, and the
        // checks after the brace depend on that.
        host::Wiring first = host::Wiring::Install(host::BuildServices(nullptr));
        EXPECT_THAT(first.unfilled(), ::testing::UnorderedElementsAreArray(hooksStillToBeReached));
        // The handle's own list and the list read from the global sets must agree; the first alone
        // would not show that the hooks reached the globals.
        EXPECT_THAT(InstalledUnfilled(), ::testing::UnorderedElementsAreArray(hooksStillToBeReached));
        EXPECT_TRUE(FrameHooks::Get().persistRoot);
        // The store's receiver and the ad controller on its own object.
        EXPECT_EQ(tarnix::IAPManager::OnSkusQueryRespond.size(), 1u);
        engine::GameObject* holder = engine::GameObject::Find("AdController");
        ASSERT_TRUE(holder);
        EXPECT_TRUE(holder->GetComponent<AdController>());
    }
    // The receiver list is static and the holder object lives in the scene, so neither goes away
    // with the handle unless it is removed explicitly.
    EXPECT_TRUE(tarnix::IAPManager::OnSkusQueryRespond.empty());
    EXPECT_FALSE(engine::GameObject::Find("AdController"));
    // Every hook back to empty, the optional ones too.
    EXPECT_EQ(InstalledUnfilled(), everyNeededHook);
    // Unfilled covers needed hooks only, so the optional ones have to be looked at one by one.
    EXPECT_FALSE(FrameHooks::Get().tablesLoaded);
    EXPECT_FALSE(FrameHooks::Get().scene.bgm);
    EXPECT_TRUE(FrameHooks::Get().mediators.empty());
    EXPECT_FALSE(Zt::Data::ConfigHooks::Get().variantOf);
    EXPECT_FALSE(tarnix::DataHooks::Get().designData);

    engine::Application::setStreamingAssetsPath(SKARNWELL_TEST_BUILTIN_DIR);
    std::ostringstream out;
    std::vector<std::string> errors;
    {
        // Declared before the wiring, whose services get a pointer to it: locals are destroyed in
        // reverse order, so the wiring goes first and its hooks do not outlive the transcript. The
        // stream outside the block outlives both and can be read afterwards.
        host::Transcript transcript(out);
        host::Wiring second = host::Wiring::Install(host::BuildServices(&transcript));
        host::RegisterScenes();
        engine::SceneManager::LoadScene("Splash");
        bool cred = false;
        engine::Connection watcher = ZtCore::HostFacade::Instance().AddWatcher(
            [&](const ZtCore::Notification& n) { cred |= n.Name() == "cred"; });
        EXPECT_TRUE(testsupport::StepUntil([&] { return cred; })) << out.str();
        // The watcher writes to the local flag by reference, so it is cut off before the shutdown
        // and before the flag goes out of scope.
        watcher.disconnect();
        // Quit and Reset run inside the block, while the hooks and the transcript are still in
        // place for whatever the shutdown calls or logs.
        engine::Application::Quit();
        engine::Application::Reset();
    }
    EXPECT_NE(out.str().find("notification: cred (main thread)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("tables: loaded on the worker thread"), std::string::npos) << out.str();
    EXPECT_EQ(InstalledUnfilled(), everyNeededHook);
}

// Each case starts from a complete set of services, empties one needed hook and compares the full
// list of errors, so an extra or repeated report fails as well as a missing one.
TEST(Wiring, AMissingHookIsReportedByNameAtInstallation) {
    struct Case {
        const char* name;
        std::function<void(host::Services&)> empty;
    };
    // Names carry the path of the member within Services. The mediators are a container: clearing
    // all of it is expected to give a single report, under the name of the Splash entry.
    const std::vector<Case> cases = {
        {"frame.boot.readEngineCfg", [](host::Services& s) { s.frame.boot.readEngineCfg = nullptr; }},
        {"frame.core.dataCore", [](host::Services& s) { s.frame.core.dataCore = nullptr; }},
        {"frame.mediators.Splash", [](host::Services& s) { s.frame.mediators.clear(); }},
        {"frame.persistRoot", [](host::Services& s) { s.frame.persistRoot = nullptr; }},
        {"config.sceneJump", [](host::Services& s) { s.config.sceneJump = nullptr; }},
        {"data.analytics", [](host::Services& s) { s.data.analytics = nullptr; }},
        {"game.economy.playerHp", [](host::Services& s) { s.game.economy.playerHp = nullptr; }},
        {"game.services.canPlayInterstitial",
         [](host::Services& s) { s.game.services.canPlayInterstitial = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::Services services = host::BuildServices(nullptr);
        c.empty(services);
        // The handle is a local of the lambda, so the services are taken back as soon as they are
        // installed and the next case begins with empty hooks. The sink is already set by then and
        // catches what Install reports.
        std::vector<std::string> errors =
            ErrorsWhile([&] { host::Wiring w = host::Wiring::Install(std::move(services)); });
        // The hooks in hooksStillToBeReached are empty in every build of the services, so their
        // messages come on top of the one for this case. Both lists are sorted because the order
        // of the reports is not part of the rule.
        std::vector<std::string> expected{NotFilled(c.name)};
        for (const auto& hook : hooksStillToBeReached) expected.push_back(NotFilled(hook));
        std::sort(errors.begin(), errors.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(errors, expected);
    }
}

// Ownership of the installation moves with the handle: the services go when the inner handle ends,
// although the outer one is still alive, and the outer one has nothing to take back after that.
TEST(Wiring, AMovedHandleTakesTheServicesBackOnce) {
    host::Wiring outer = host::Wiring::Install(host::BuildServices(nullptr));
    {
        host::Wiring inner = std::move(outer);
        // A moved-from handle holds nothing.
        EXPECT_FALSE(outer.installed());  // NOLINT(bugprone-use-after-move)
        EXPECT_TRUE(FrameHooks::Get().persistRoot);
        // The store's receiver and the ad controller on its own object.
        EXPECT_EQ(tarnix::IAPManager::OnSkusQueryRespond.size(), 1u);
        engine::GameObject* holder = engine::GameObject::Find("AdController");
        ASSERT_TRUE(holder);
        EXPECT_TRUE(holder->GetComponent<AdController>());
    }
    // The inner handle has just been destroyed. Had the move copied the ownership, the outer
    // handle would take the services back a second time.
    EXPECT_TRUE(tarnix::IAPManager::OnSkusQueryRespond.empty());
    EXPECT_FALSE(engine::GameObject::Find("AdController"));
    EXPECT_FALSE(FrameHooks::Get().persistRoot);
    outer.Uninstall();  // NOLINT(bugprone-use-after-move): nothing left to take back
    EXPECT_FALSE(FrameHooks::Get().persistRoot);
}
