// The core's phases, the start-up commands and the boot object, with the subsystems outside the frame faked
// through the boot hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Button.h"
#include "frame/AsyncTask.h"
#include "frame/FrameHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Global.h"
#include "frame/boot/StartFailurePanel.h"
#include "frame/command/DeviceStateCommand.h"
#include "frame/command/ReadCfgCommand.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/FramerateController.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/fsm/LevelChanged.h"
#include "support/StepUntil.h"

using ZtCore::Core;

namespace {

using testsupport::StepUntil;

// Takes the place of the player data. ReadLocalFile runs on the worker while the tests read the
// results from the main thread, so loads and ready are atomic. loadSucceeds is not, and has to be
// set while no load is running.
struct FakeDataCore : ZtCore::IDataCore {
    std::atomic<int> loads{0};
    std::atomic<bool> ready{false};
    bool loadSucceeds = true;
    int saves = 0;
    void ReadLocalFile() override {
        // Counts the attempt before its outcome is known, so failed loads show up in loads too. A
        // failure is visible through DataReady staying false.
        ++loads;
        if (loadSucceeds) ready = true;
    }
    bool DataReady() const override { return ready; }
    // Counts the request and drops the callback, so code that waits for a save to finish would
    // wait forever with this fake.
    void asyncSavePlayer(std::function<void()>) override { ++saves; }
};

// Records notification names in the order they are sent, from construction on, so it has to be
// made before the start it should observe. The watcher holds this object's address, so it must not
// be copied or moved. Declared after names, the connection is also destroyed before the list it
// writes to.
struct Notes {
    std::vector<std::string> names;
    engine::Connection watcher = ZtCore::HostFacade::Instance().AddWatcher(
        [this](const ZtCore::Notification& n) { names.push_back(n.Name()); });
    int count(const std::string& n) const {
        return static_cast<int>(std::count(names.begin(), names.end(), n));
    }
};

// Cleans before and after each test, since the core, the hooks and the scene are shared by the
// whole program. Hooks and core hold pointers into the fixture, so they have to be dropped while
// it still exists.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }
    // The engine's reset stops the worker (its table load over) before anything the load reaches goes.
    static void clean() {
        engine::Application::Reset();
        // Replaces the lambdas that captured this fixture with empty hooks.
        FrameHooks::Get() = FrameHooks{};
    }
    // Fakes every hook; the engine configuration arrives at once.
    void fakeHooks(int storedValid = -1) {
        // A reference to the shared hooks: the assignments below take effect at once, and a test
        // can replace single ones afterwards.
        BootHooks& h = FrameHooks::Get().boot;
        h.contrastTestKey = [] { return std::string("1.0_contrast_test"); };
        // Accepts exactly one stored group. The default of -1 turns down a group such as 4 or 6,
        // which sends the start on to the random draw below, always 6 here.
        h.validateGroupId = [storedValid](int g) { return g == storedValid; };
        h.randomGroupId = [] { return 6; };
        h.initGroup = [this](int g) { initGroups.push_back(g); };
        h.groupName = [](int g) { return "G" + std::to_string(g); };
        h.logABTestingGroupId = [this](int g) { reported.push_back(g); };
        // Calls back before it returns, so the stages that follow can run inside the scene load
        // without waiting for a frame.
        h.readEngineCfg = [](engine::Component&, std::function<void(Core::EngineCfgPtr)> done) {
            done(std::make_shared<const Zt::Data::EngineCfg>());
        };
        h.frameRatesOf = [](const Zt::Data::EngineCfg&) { return std::pair<int, int>{30, 60}; };
        h.copyOnInstall = [this](engine::Component&, CopyCallbacks cb) {
            // The flags are read when the copy is asked for, not when the hooks are set, so a test
            // can change the outcome between two tries. A hanging copy calls none of its
            // callbacks.
            if (copyHangs) return;
            if (copyFails)
                cb.copyError();
            else
                cb.noCopy();
        };
        h.loadResourceAsync = [this](const std::string& path, int flag,
                                     std::function<void(engine::Object*)> done) {
            // Notes path and flag as one text, for example "UnPack/Dungeon/KpLoginPanel#5" for
            // flag 5, and hands back null as the loaded object.
            loads.push_back(path + "#" + std::to_string(flag));
            done(nullptr);
        };
        h.instantiateResource = [this](const std::string& path) {
            shown.push_back(path);
            return true;
        };
        h.initSaveManager = [this] { ++saveManagerInits; };
        h.initGameService = [this] { ++gameServiceInits; };
        h.ensureStaminaController = [this](engine::GameObject& boot) {
            // Answers false once the controller was added, so staminaAdded counts real additions
            // and not requests.
            if (boot.GetComponent<FramerateController>() && staminaAdded) return false;
            ++staminaAdded;
            return true;
        };
        // The core gets a pointer to the fixture's own member and does not own it.
        FrameHooks::Get().core.dataCore = [this](const Core::EngineCfgPtr&) { return &data; };
    }
    // Loads a scene whose builder creates the boot object, and returns its Global. The builder
    // writes to a local by reference, which works because it runs inside LoadScene; a scene
    // registered here should be loaded again only through another call of boot, which registers it
    // anew.
    Global* boot(const std::string& scene = "Splash") {
        Global* g = nullptr;
        engine::SceneManager::Register(scene, [&g](engine::Scene) {
            auto* go = engine::GameObject::Create("Global");
            // FramerateController is added ahead of Global, on the same object, so that the
            // start-up code finds it there.
            go->AddComponent<FramerateController>();
            g = go->AddComponent<Global>();
        });
        engine::SceneManager::LoadScene(scene);
        return g;
    }

    FakeDataCore data;
    bool copyFails = false;
    bool copyHangs = false;
    std::vector<int> initGroups, reported;
    std::vector<std::string> loads, shown;
    int saveManagerInits = 0, gameServiceInits = 0, staminaAdded = 0;
};

}  // namespace

TEST_F(Startup, CorePhasesAndASecondInitializeChangesNothing) {
    // Counts how often the core asks for its data object. It must still be 1 after the repeated
    // calls at the end.
    int made = 0;
    FrameHooks::Get().core.dataCore = [&](const Core::EngineCfgPtr&) {
        ++made;
        return &data;
    };
    EXPECT_EQ(Core::phase, ZtCore::Init_Phase::none);
    Core::defaultRun();
    auto first = Core::MediatorMgr;
    ASSERT_TRUE(first);
    EXPECT_EQ(Core::phase, ZtCore::Init_Phase::phase_default);
    // Before Initialize, the default run may be repeated and replaces the registry. After it, in
    // phase_finish, the same call must leave the registry alone, which the second half checks.
    Core::defaultRun();
    EXPECT_NE(Core::MediatorMgr, first) << "a second default run in phase 1 gives a new registry";
    // A null configuration will do here, because the hook above ignores its argument.
    Core::Initialize(nullptr);
    EXPECT_EQ(Core::phase, ZtCore::Init_Phase::phase_finish);
    EXPECT_EQ(Core::DCore, &data);
    EXPECT_TRUE(Core::DevFSM && Core::GameFSM && Core::LiveTask && Core::ThreadTask);
    EXPECT_EQ(Core::ResLoader, nullptr) << "no loader registered";
    auto registry = Core::MediatorMgr;
    Core::Initialize(nullptr);
    Core::defaultRun();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Core::MediatorMgr, registry);
}

TEST_F(Startup, FirstStartDrawsAGroupAndRunsTheRoadToStartup) {
    fakeHooks();
    Notes notes;
    Global* g = boot();
    ASSERT_TRUE(g);
    // No group is stored yet, so the drawn 6 is written under the key that the contrastTestKey
    // hook gives, and CONTRAST_NEW marks it as a new one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1.0_contrast_test"), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CONTRAST_NEW"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PHYSICALVAULE"), 5);
    EXPECT_EQ(reported, std::vector<int>{6});
    EXPECT_EQ(initGroups, std::vector<int>{6});
    EXPECT_TRUE(Global::isPlay);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // No frame has been stepped yet: with fakes that call back at once, the road to "startup" is
    // finished inside boot().
    EXPECT_EQ(notes.count("startup"), 1);
    EXPECT_TRUE(Global::hasStartup);
    EXPECT_EQ(engine::PlayerPrefs::GetString("APP_VERSION"), engine::Application::version());
    auto* fc = g->GetComponent<FramerateController>();
    // The first number of the pair from frameRatesOf, 30, goes to UIRate and the second, 60, to
    // ShootRate.
    EXPECT_EQ(fc->UIRate, 30);
    EXPECT_EQ(fc->ShootRate, 60);
    EXPECT_EQ(Zt::FSM::GamePlayFSM::Instance().Owner().back(), fc);

    // The login panel and the outside services come some frames after the boot, so they are
    // checked only after these steps.
    engine::Application::StepFrames(3);
    EXPECT_EQ(loads, std::vector<std::string>{"UnPack/Dungeon/KpLoginPanel#5"});
    EXPECT_EQ(saveManagerInits, 1);
    EXPECT_EQ(gameServiceInits, 1);
    EXPECT_TRUE(engine::PlatformServices::localSocial()->IsInitialized());
    // G6 is what the groupName hook makes of group 6.
    EXPECT_TRUE(engine::ServiceLog::Contains(
        "social.LogAppEvent(fb_mobile_complete_registration, fb_registration_method=G6)"));
    // The worker loads the tables; "cred" comes back on the main thread.
    StepUntil([&] { return notes.count("cred") == 1; }, 3000);
    EXPECT_EQ(notes.count("cred"), 1);
    // One "cred" has to come from one load; a second load would mean that the start-up command ran
    // twice.
    EXPECT_EQ(data.loads, 1);
}

TEST_F(Startup, TheSocialSdkIsActivatedOnlyWhenItsStartSucceeds) {
    for (bool succeeds : {true, false}) {
        // Starts each round without the core, boot object and service log of the round before; the
        // hooks are then set again.
        engine::Application::Reset();
        fakeHooks();
        // Has to be set before boot(), which sets off the SDK's own start.
        engine::PlatformServices::localSocial()->initSucceeds = succeeds;
        engine::LogCapture log;
        ASSERT_TRUE(boot());
        engine::Application::StepFrames(3);
        // Exactly one of the two must appear: the activation after a good start, the error line
        // after a failed one.
        EXPECT_EQ(engine::ServiceLog::Contains("social.ActivateApp()"), succeeds) << succeeds;
        EXPECT_EQ(log.Contains("Failed to Initialize the Facebook SDK"), !succeeds) << succeeds;
    }
}

TEST_F(Startup, TheAppLinkIsAskedOnceTheSocialSdkIsUpAndOnlyLogged) {
    struct Case {
        const char* link;
        const char* line;
    };
    const Case cases[] = {
        {"", "DeepLinkCallback ------------ result.Url is null"},
        {"skarnwell://open/merge", "DeepLinkCallback ------------ result.Url :skarnwell://open/merge"},
    };
    for (const Case& c : cases) {
        engine::Application::Reset();
        fakeHooks();
        // The empty link of the first case must still produce a log line, the one for a missing
        // address, and not be passed over in silence.
        engine::PlatformServices::localSocial()->appLink = c.link;
        engine::LogCapture log;
        ASSERT_TRUE(boot());
        engine::Application::StepFrames(3);
        EXPECT_TRUE(engine::ServiceLog::Contains("social.GetAppLink()")) << c.link;
        EXPECT_TRUE(log.Has(engine::LogType::Log, c.line)) << c.link;
    }
}

TEST_F(Startup, AValidStoredGroupIsKeptAndItsEventsAreNotLoggedAgain) {
    fakeHooks(6);
    engine::PlayerPrefs::SetInt("1.0_contrast_test", 6);
    // A mark left by an earlier start. As group 6 passes validation it is no longer new, and the
    // start has to remove the key.
    engine::PlayerPrefs::SetInt("CONTRAST_NEW", 1);
    boot();
    engine::Application::StepFrames(3);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CONTRAST_NEW"));
    EXPECT_TRUE(reported.empty());
    // The kept group is still set up for this run; what is left out is the report.
    EXPECT_EQ(initGroups, std::vector<int>{6});
    for (const auto& line : engine::ServiceLog::Lines()) {
        // The comma belongs to the search text, so an event whose name merely begins with
        // EVT_VERSION_OPEN does not count as a match.
        EXPECT_EQ(line.find("EVT_VERSION_OPEN,"), std::string::npos) << line;
        EXPECT_EQ(line.find("EVT_CONTRAST_TEST"), std::string::npos) << line;
    }
}

TEST_F(Startup, ARejectedStoredGroupIsReplaced) {
    fakeHooks(6);
    // Only 6 is valid, so the stored 4 fails and 6 is drawn. From there it goes as on a first
    // start: stored, marked as new and reported.
    engine::PlayerPrefs::SetInt("1.0_contrast_test", 4);
    boot();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1.0_contrast_test"), 6);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CONTRAST_NEW"), 1);
    EXPECT_EQ(reported, std::vector<int>{6});
}

TEST_F(Startup, OutsideSplashNoLoginPanelButTheServicesStart) {
    fakeHooks();
    boot("Other");
    engine::Application::StepFrames(2);
    // The login panel belongs to the Splash scene. The services do not depend on the scene's name
    // and must start here as well.
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(saveManagerInits, 1);
    EXPECT_EQ(gameServiceInits, 1);
    EXPECT_TRUE(engine::ServiceLog::Contains("analytics.Start((set), GooglePlay)"));
}

TEST_F(Startup, EnteringGameTwiceAddsTheStaminaControllerOnce) {
    fakeHooks();
    Global* g = boot();
    engine::SceneManager::Register("Game", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Game");
    engine::SceneManager::LoadScene("Splash2");
    engine::SceneManager::Register("Splash2", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Game");
    ASSERT_TRUE(g->IsAlive()) << "the boot object stays across loads";
    // Game was entered twice with the same surviving boot object, and the second request has to
    // find the controller already there.
    EXPECT_EQ(staminaAdded, 1);
}

TEST_F(Startup, FailuresShowTheErrorScreenAndSendNoStartup) {
    fakeHooks();
    copyFails = true;
    Notes notes;
    boot();
    // The failed copy has to lead to the screen during the boot itself, without waiting for the
    // frame limit.
    EXPECT_EQ(shown, std::vector<std::string>{"UnPack/RoomIsFullRoot"});
    EXPECT_EQ(notes.count("startup"), 0);
    EXPECT_FALSE(Global::hasStartup);

    clean();
    fakeHooks();
    FrameHooks::Get().boot.readEngineCfg =
        [](engine::Component&, std::function<void(Core::EngineCfgPtr)> done) { done(nullptr); };
    boot("Splash3");
    // The list belongs to the fixture and still holds the first half's screen, so the newest entry
    // is the one to look at.
    EXPECT_EQ(shown.back(), "UnPack/RoomIsFullRoot");
    // The default run comes before the configuration is read and Initialize after it, so a missing
    // configuration leaves the core in between.
    EXPECT_EQ(Core::phase, ZtCore::Init_Phase::phase_default)
        << "the core is not initialised without a configuration";
}

TEST_F(Startup, AStartThatStallsShowsTheFailureOnceWithinTheFrameLimit) {
    struct Case {
        const char* name;
        bool configArrives;  // the engine configuration is read at all
        bool copyEnds;       // the install copy calls back
        bool cred;           // the tables load and "cred" is sent
        int failureScreens;  // shown after far more frames than the limit
        const char* line;    // the log line that names the stall, empty for none
    } cases[] = {
        {"configuration never read", false, true, false, 1,
         "Global: the start did not finish within 10 frames (reading the engine configuration); start-up "
         "stops "
         "here"},
        {"copy never ends", true, false, false, 1,
         "Global: the start did not finish within 10 frames (copying the packed data); start-up stops here"},
        {"cred in time", true, true, true, 0, ""},
    };
    for (const Case& c : cases) {
        clean();
        // Clean resets the engine and the hooks but not the fixture's own records, so the list has
        // to be emptied for each case.
        shown.clear();
        fakeHooks();
        // A small limit, so that the 50 frames stepped below go far beyond it and a screen shown
        // repeatedly would be counted more than once.
        Global::startupFrameLimit = 10;
        copyHangs = !c.copyEnds;
        if (!c.configArrives)
            FrameHooks::Get().boot.readEngineCfg = [](engine::Component&,
                                                      std::function<void(Core::EngineCfgPtr)>) {};
        engine::LogCapture log;
        boot();
        // Sent by hand, so that the start counts as ended within 10 frames however long the worker
        // takes.
        if (c.cred) ZtCore::HostFacade::Instance().SendNotification("cred");
        engine::Application::StepFrames(50);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "UnPack/RoomIsFullRoot"), c.failureScreens)
            << c.name;
        // True when the text is not empty: the first character of an empty C string is its
        // terminating zero.
        if (*c.line) {
            EXPECT_TRUE(log.Has(engine::LogType::Error, c.line))
                << c.name << ": " << testing::PrintToString(log.messages(engine::LogType::Error));
        } else {
            EXPECT_FALSE(log.Contains("did not finish")) << c.name;
        }
    }
    // A failure shown by a stage of its own is not shown again when the limit passes.
    clean();
    shown.clear();
    fakeHooks();
    Global::startupFrameLimit = 10;
    copyFails = true;
    boot();
    engine::Application::StepFrames(50);
    EXPECT_EQ(shown, std::vector<std::string>{"UnPack/RoomIsFullRoot"});
}

namespace {
// The failure screen as its blueprint builds it: the panel and its retry button.
engine::Button* MakeFailureScreen() {
    auto* root = engine::GameObject::Create("RoomIsFullRoot(Clone)");
    auto* btn = engine::GameObject::Create("BtnRetry", &root->transform())->AddComponent<engine::Button>();
    // The button is assigned before any frame runs, because the panel binds it in its first frame.
    root->AddComponent<StartFailurePanel>()->btnRetry = btn;
    return btn;
}
}  // namespace

TEST_F(Startup, TheFailureScreensRetryRunsTheFailedStageAgainUntilTheStartCompletes) {
    struct Case {
        const char* stage;
        bool configFails, copyFails, loadFails;
        int startupsAtFailure;  // "startup" sent before the failure screen came up
    } cases[] = {
        {"engine configuration", true, false, false, 0},
        {"install copy", false, true, false, 0},
        {"table load", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        clean();
        fakeHooks();
        // Local copies, since the table is const and the fault has to be mended halfway through
        // the round.
        bool configFails = c.configFails;
        copyFails = c.copyFails;
        // The data fake lives through all three rounds, so its outcome, count and ready mark are
        // set back for each.
        data.loadSucceeds = !c.loadFails;
        data.loads = 0;
        data.ready = false;
        int configReads = 0, copies = 0;
        BootHooks& h = FrameHooks::Get().boot;
        // Reads configFails at the time of the call, so clearing the flag later is enough to let
        // the next retry succeed.
        h.readEngineCfg = [&](engine::Component&, std::function<void(Core::EngineCfgPtr)> done) {
            ++configReads;
            done(configFails ? nullptr : std::make_shared<const Zt::Data::EngineCfg>());
        };
        // Moves the fixture's hook into the new lambda and calls it from there, which adds a count
        // while keeping the copyFails behaviour.
        h.copyOnInstall = [&, copy = std::move(h.copyOnInstall)](engine::Component& r, CopyCallbacks cb) {
            ++copies;
            copy(r, std::move(cb));
        };
        // Refs, so that a screen that was closed can be asked about without touching a dead
        // object.
        std::vector<engine::Ref<engine::Button>> screens;
        h.instantiateResource = [&](const std::string& path) {
            shown.push_back(path);
            screens.emplace_back(MakeFailureScreen());
            return true;
        };
        Notes notes;
        Global* g = boot();
        // A failed table load is reported from the worker and can take some frames; the other two
        // failures come up during the boot.
        StepUntil([&] { return screens.size() == 1; }, 3000);
        ASSERT_EQ(screens.size(), 1u);
        // "startup" is sent between the install copy and the table load, so only the load failure
        // comes after it.
        EXPECT_EQ(notes.count("startup"), c.startupsAtFailure);
        engine::Application::StepFrames(1);  // the screen's first frame binds its button

        // Still failing: the screen closes and comes up again, once.
        screens.back()->onClick.Invoke();
        StepUntil([&] { return screens.size() == 2; }, 3000);
        ASSERT_EQ(screens.size(), 2u);
        // Gives the new screen the frame it needs to bind its button, without which the next press
        // would do nothing.
        engine::Application::StepFrames(2);
        EXPECT_FALSE(screens[0]) << "the pressed screen is closed";
        EXPECT_EQ(engine::FindObjectsOfType<StartFailurePanel>().size(), 1u);

        // Mended: the retry goes on to "startup" (sent once in all) and "cred".
        configFails = false;
        copyFails = false;
        data.loadSucceeds = true;
        screens.back()->onClick.Invoke();
        StepUntil([&] { return notes.count("cred") == 1; }, 3000);
        EXPECT_EQ(notes.count("cred"), 1);
        EXPECT_EQ(notes.count("startup"), 1);
        EXPECT_TRUE(data.DataReady());
        EXPECT_EQ(screens.size(), 2u);
        // One start and two retries make three tries. A failing configuration is read 3 times, and
        // the copy is reached just once, on the last try. In the other cases the configuration is
        // read once and kept, while the copy runs 3 times, even when it was the table load that
        // failed.
        EXPECT_EQ(configReads, c.configFails ? 3 : 1);
        EXPECT_EQ(copies, c.configFails ? 1 : 3) << "the install step runs again on each retry";
        EXPECT_EQ(data.loads, c.loadFails ? 3 : 1);
        EXPECT_TRUE(engine::FindObjectsOfType<StartFailurePanel>().empty());
        const auto& receivers = Zt::FSM::GamePlayFSM::Instance().Owner();
        // Despite three tries, the controller may appear only once among the receivers, or it
        // would handle each state change several times.
        EXPECT_EQ(std::count(receivers.begin(), receivers.end(), g->GetComponent<FramerateController>()), 1)
            << "the core is set up once";

        // With the start through, a retry does nothing.
        Global::RetryStart();
        engine::Application::StepFrames(3);
        EXPECT_EQ(copies, c.configFails ? 1 : 3);
        EXPECT_EQ(notes.count("cred"), 1);
    }
}

TEST_F(Startup, WhatAStalledTryReportsAfterItsRetryIsIgnored) {
    fakeHooks();
    Global::startupFrameLimit = 10;
    // Keeps the callbacks of each copy, so the test decides when, and in what order, the tries
    // end.
    std::vector<CopyCallbacks> pending;
    FrameHooks::Get().boot.copyOnInstall = [&](engine::Component&, CopyCallbacks cb) {
        pending.push_back(std::move(cb));
    };
    Notes notes;
    boot();
    // Twice the limit of 10 with the copy still open, so the watch must have fired, and the single
    // screen shows that it fired once.
    engine::Application::StepFrames(20);
    ASSERT_EQ(shown.size(), 1u) << "the stalled copy ends on the failure screen";
    Global::RetryStart();
    // The retry asks for a copy of its own: pending[0] belongs to the given-up try, pending[1] to
    // the running one.
    ASSERT_EQ(pending.size(), 2u);
    // The stalled copy ends late, failed and then done: neither shows a screen nor sends "startup".
    pending[0].copyError();
    pending[0].copyFinished();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(notes.count("startup"), 0);
    // Callbacks of the running try still count, so "startup" goes out now, and once.
    pending[1].copyFinished();
    EXPECT_EQ(notes.count("startup"), 1);
    StepUntil([&] { return notes.count("cred") == 1; }, 3000);
    EXPECT_EQ(notes.count("cred"), 1);
    // Goes past the limit again, this time after "cred", when the watch should have stopped.
    engine::Application::StepFrames(20);
    EXPECT_EQ(shown.size(), 1u) << "the watch does not fire for a start that ended";
}

TEST_F(Startup, PauseResumeAndQuitReachTheMachineOnlyAfterInitialize) {
    fakeHooks();
    FrameHooks::Get().boot.readEngineCfg = nullptr;  // no configuration: the core stays in phase 1
    FrameHooks::Get().boot.instantiateResource = [](const std::string&) { return true; };
    Global* early = boot();
    engine::Application::SetPaused(true);
    // The pause must not be passed on while the core is in phase 1, so the device machine has not
    // left its first state.
    EXPECT_EQ(Zt::FSM::DeviceFSM::Instance().NowState(), Zt::FSM::DeviceState::None);
    // The boot object is kept across scene loads, so it is removed by hand before the second start
    // makes its own.
    engine::DestroyImmediate(&early->gameObject());
    clean();
    fakeHooks();
    Notes notes;
    boot("Splash4");
    StepUntil([&] { return notes.count("cred") == 1; }, 3000);
    engine::Application::StepFrames(2);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    // Pause and resume both arrive in order, so the last state is GameResume. The save count of 1
    // shows that the resume does not save again.
    EXPECT_EQ(Zt::FSM::DeviceFSM::Instance().NowState(), Zt::FSM::DeviceState::GameResume);
    EXPECT_EQ(data.saves, 1) << "the device-state command saves on pause";
}

TEST_F(Startup, CurrencyTexts) {
    // Below 100000 a number stays as it is. From there on it is divided by 1000 and gets a K:
    // 100000 gives 100 without decimals, 123456 gives 123.456.
    EXPECT_EQ(Global::CurrencyScaleConversion(99999), "99999");
    EXPECT_EQ(Global::CurrencyScaleConversion(100000), "100K");
    EXPECT_EQ(Global::CurrencyScaleConversion(123456), "123.456K");
    EXPECT_EQ(Global::CurrencyScaleConversion(12.5), "12.5");
}

using ThreadsStartup = Startup;

TEST_F(ThreadsStartup, AJobTheBusyWorkerRefusesIsOfferedAgainUntilTaken) {
    fakeHooks();
    Core::defaultRun();
    Core::Initialize(nullptr);
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    // Keeps the worker busy until the test lets go. Waiting with a condition means that a release
    // set before the wait begins is noticed as well.
    ASSERT_TRUE(Core::ThreadTask->RunAsync([&] {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return release; });
    }));
    Notes notes;
    ZtCore::HostFacade::Instance().RegisterCommand("startup",
                                                   ZtCore::MakeCommandFactory<Zt::Command::ReadCfgCommand>());
    ZtCore::HostFacade::Instance().SendNotification("startup");
    // In these frames the command's job finds the worker taken. It has to be held back and offered
    // again: loads stays 0, and the job must not get lost.
    engine::Application::StepFrames(5);
    EXPECT_EQ(data.loads, 0);
    {
        // The flag is changed under the mutex, so the change cannot fall between the worker's
        // check of the flag and its going to sleep, where the notification would be missed.
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    StepUntil([&] { return notes.count("cred") == 1; }, 3000);
    EXPECT_EQ(notes.count("cred"), 1);
    // The job was offered several times but taken once.
    EXPECT_EQ(data.loads, 1);
}

TEST_F(ThreadsStartup, AFailedLoadShowsTheFailureInsteadOfCred) {
    fakeHooks();
    // Set before the worker gets its job, since this flag is not atomic.
    data.loadSucceeds = false;
    Core::defaultRun();
    Core::Initialize(nullptr);
    Notes notes;
    ZtCore::HostFacade::Instance().RegisterCommand("startup",
                                                   ZtCore::MakeCommandFactory<Zt::Command::ReadCfgCommand>());
    ZtCore::HostFacade::Instance().SendNotification("startup");
    // The load does end, but DataReady stays false, and that is what must lead to the failure
    // screen and hold back "cred".
    StepUntil([&] { return !shown.empty(); }, 3000);
    EXPECT_EQ(shown, std::vector<std::string>{"UnPack/RoomIsFullRoot"});
    EXPECT_EQ(notes.count("cred"), 0);
}

TEST(FramerateControllerTest, KeepsTheSceneLeftAndFailsWithoutALevelRecord) {
    auto* fc = engine::GameObject::Create("fc")->AddComponent<FramerateController>();
    Zt::FSM::StateParam<Zt::FSM::GameState> p;
    p.NowGameState = Zt::FSM::GameState::LevelChanged;
    p.obj = Zt::FSM::LevelChanged{"Splash", "Bake_Garage"};
    fc->OnLevelChanged(p);
    // Of the two scene names the first, the one being left, is kept, and in a static member, so it
    // can be read without the component.
    EXPECT_EQ(FramerateController::preScene, "Splash");
    // An int where the state calls for a LevelChanged record: the handler has to throw and not
    // carry on with a wrong payload.
    p.obj = 3;
    EXPECT_THROW(fc->OnLevelChanged(p), engine::Exception);
    // The payload is still the wrong int, but for another state the handler does not look at it.
    p.NowGameState = Zt::FSM::GameState::MuteChanged;
    EXPECT_NO_THROW(fc->OnLevelChanged(p));
}
