/*
 * Tests the splash screen from the registration of its mediator to the start of a game. The
 * fixture fills the splash hooks with lambdas that write to one shared log, so a test compares the
 * calls made and their order. A "cred" notification, or tables that are ready at registration,
 * turns the login on; the button becomes usable a second later, and a press runs the login steps
 * and picks what comes next. Since "cred" writes to the log too, tests of the login clear it
 * before the press. One test repeats the path on the panel loaded from the content folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Blueprints.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/FrameComponentTypes.h"
#include "frame/FrameHooks.h"
#include "frame/mvc/Facade.h"
#include "frame/sound/SoundFixture.h"
#include "frame/splash/SplashHooks.h"
#include "frame/splash/SplashMediator.h"
#include "frame/splash/SplashView.h"
#include "frame/splash/UIEnum.h"

namespace {

class Splash : public soundtest::SoundTest {
  protected:
    void SetUp() override {
        // The sound fixture comes first: it makes the Global object, the clips and mgr, which the
        // splash tests need for the title music and the login sound.
        SoundTest::SetUp();
        auto& h = FrameHooks::Get().splash;
        h.configurationReady = [this] { return ready; };
        h.text = [this](int id) { return id == 1 ? loginText : std::string(); };
        h.loadResource = [](const std::string& path, int flag) -> engine::Object* {
            // Answers only for flag 5, so code that passes another flag gets null.
            return flag == 5 ? engine::Resources::Load(path) : nullptr;
        };
        h.loadSceneAsync = [this](const std::string& s, int mode, std::function<void(bool)> done) {
            log.push_back("load " + s + " " + std::to_string(mode));
            // The load never finishes by itself. A test ends it by calling pendingLoad with the
            // result, and until then the login counts as running.
            pendingLoad = std::move(done);
        };
        h.checkWeapons = [this] { log.push_back("checkWeapons"); };
        h.initPlayerData = [this] { log.push_back("initPlayerData"); };
        h.maxLevel = [this] { return maxLevel; };
        h.setWeaponInUse = [this](int w) { log.push_back("weapon " + std::to_string(w)); };
        h.useGuide1 = [this] { return tutorialGroup; };
        h.startPurchases = [this] { log.push_back("purchases"); };
        h.reportLogin = [this] { log.push_back("reportLogin"); };
        h.moduleConversion = [this](int id, const std::string& n) {
            log.push_back("module " + std::to_string(id) + " " + n);
        };
        h.initInfo = [this](const std::string& c, int a) { log.push_back(c + "=" + std::to_string(a)); };
        h.dollars = [] { return 10; };
        h.diamonds = [] { return 2; };
        h.rewardAdViews = [] { return 0; };
        // Empty blueprints are enough, because Panels() looks only for the names of the objects
        // made from them.
        for (const char* p :
             {"UnPack/QuitRootPaneNew", "UnPack/Dungeon/KpLoadingRoot", "UnPack/Dungeon/PausePanelKP"})
            engine::Resources::RegisterBlueprint(p, [](engine::GameObject&) {});
        // The listeners have to be in place before a mediator is registered, because registration
        // itself announces kind 0.
        heard += engine::Messenger::Listen(
            "UI_OPEN", [this](tarnix::UIEnum kind) { opened.push_back(static_cast<int>(kind)); });
        heard +=
            engine::Messenger::Listen("ENTER_BATTLE_SCENE", [this] { log.push_back("ENTER_BATTLE_SCENE"); });

        view = engine::GameObject::Create<engine::RectTransform>("KpLoginPanel");
        auto* v = view->AddComponent<SplashView>();
        auto* button = engine::GameObject::Create<engine::RectTransform>("Login", &view->transform());
        dynamic_cast<engine::RectTransform&>(button->transform()).setSizeDelta({300, 100});
        button->AddComponent<engine::Image>();
        v->btn = button->AddComponent<engine::Button>();
        auto* picture = engine::GameObject::Create<engine::RectTransform>("Enter", &button->transform());
        v->enter = picture->AddComponent<engine::Image>();
        // Starts disabled so that a test can tell when the login shows it.
        v->enter->setEnabled(false);
        v->goLoading = engine::GameObject::Create("Loading", &view->transform());
        splash = v;
        engine::Application::Step(0.1f);  // the view's first frame
    }
    void TearDown() override {
        // These hooks capture this as well and are dropped before the fixture goes. The base
        // TearDown runs last, which undoes the set-up in reverse order.
        FrameHooks::Get().splash = {};
        for (const char* p :
             {"UnPack/QuitRootPaneNew", "UnPack/Dungeon/KpLoadingRoot", "UnPack/Dungeon/PausePanelKP"})
            engine::Resources::Unregister(p);
        SoundTest::TearDown();
    }
    std::shared_ptr<SplashMediator> Register() {
        auto m = std::make_shared<SplashMediator>(SplashMediator::NAME, view);
        facade.RegisterMediator(m);
        return m;
    }
    int Panels() {
        int n = 0;
        // Instantiated panels carry the "(Clone)" suffix. Each name found adds one, so the result
        // runs from 0 to 3.
        for (const char* name : {"QuitRootPaneNew(Clone)", "KpLoadingRoot(Clone)", "PausePanelKP(Clone)"})
            n += engine::GameObject::Find(name) != nullptr;
        return n;
    }

    ZtCore::Facade facade;
    engine::GameObject* view = nullptr;
    SplashView* splash = nullptr;
    // The configurationReady hook returns this. A test that wants the login without "cred" must
    // set it before Register().
    bool ready = false;
    std::string loginText = "Tap to start";
    int maxLevel = 3;
    bool tutorialGroup = false;
    std::vector<std::string> log;
    std::vector<int> opened;
    engine::Connections heard;
    std::function<void(bool)> pendingLoad;
};

TEST_F(Splash, BeforeCredTheButtonWaitsAndAPressDoesNothing) {
    Register();
    EXPECT_EQ(opened, std::vector<int>{0});  // the mediator announces the splash
    EXPECT_FALSE(splash->btn->interactable());
    EXPECT_TRUE(splash->goLoading->activeSelf());
    // Calls the handler directly, past the button's interactable flag, so the handler itself has
    // to refuse.
    splash->LoginBtn();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(mgr->IsPlaying("Title", 1));
}

TEST_F(Splash, CredPlaysTheTitleShowsTheButtonAndUpgradesWeapons) {
    Register();
    facade.SendNotification("cred");
    EXPECT_TRUE(mgr->IsPlaying("Login", 2));
    frames(1);  // the music's clip loads over a frame
    EXPECT_EQ(clipOn(0), "Title");
    EXPECT_TRUE(ch(0)->loop());
    EXPECT_TRUE(splash->btnEnabled);
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"module 1 init", "module 2 splash", "checkWeapons"}));
    EXPECT_EQ(Panels(), 3);
    // One frame has already run, so this makes 0.9 seconds since "cred", and the two frames below
    // make it 1.1.
    frames(8);
    EXPECT_FALSE(splash->btn->interactable());  // shown one second later
    frames(2);
    EXPECT_TRUE(splash->btn->interactable());
    EXPECT_FALSE(splash->goLoading->activeSelf());
    EXPECT_TRUE(splash->enter->enabled());
    frames(5);
    EXPECT_EQ(splash->enter->transform().localScale(), engine::Vector3(1, 1, 1));  // up to 1.3 and back
}

// A later start reads the tables before the splash registers: the old weapons are still upgraded, once.
TEST_F(Splash, RegisteredAfterTheTablesLoadedShowsTheLoginAndUpgradesWithoutStart) {
    ready = true;
    Register();
    EXPECT_TRUE(splash->btnEnabled);
    frames(1);
    EXPECT_EQ(clipOn(0), "Title");
    EXPECT_EQ(opened, std::vector<int>{0});
    EXPECT_EQ(log, (std::vector<std::string>{"module 1 init", "module 2 splash", "checkWeapons"}));
    frames(10);
    EXPECT_TRUE(splash->btn->interactable());
}

TEST_F(Splash, AnEmptyLoginTextLeavesTheLoadingIndicator) {
    loginText.clear();
    Register();
    facade.SendNotification("cred");
    // Two seconds are twice the usual delay, so a button that was going to come on would have done
    // so.
    frames(20);
    EXPECT_FALSE(splash->btn->interactable());
    EXPECT_TRUE(splash->goLoading->activeSelf());
    EXPECT_EQ(Panels(), 3);  // the panels are made all the same
}

TEST_F(Splash, TheLoginLeadsToGameOrToTheTutorialBattle) {
    struct Case {
        int maxLevel;
        bool tutorial;
        std::vector<std::string> decision;
    };
    // With maxLevel 0 the player is given weapon 1, and the tutorial flag then chooses between the
    // battle and the Game scene. With maxLevel 4 the flag has no effect and no weapon is set.
    const Case cases[] = {
        {0, true, {"weapon 1", "ENTER_BATTLE_SCENE"}},
        {0, false, {"weapon 1", "load Game 4"}},
        {4, true, {"load Game 4"}},
    };
    for (const auto& c : cases) {
        maxLevel = c.maxLevel;
        tutorialGroup = c.tutorial;
        auto m = Register();
        facade.SendNotification("cred");
        log.clear();
        splash->LoginBtn();
        std::vector<std::string> expected = {"initPlayerData"};
        expected.insert(expected.end(), c.decision.begin(), c.decision.end());
        // These steps follow the decision at once. They do not wait for a scene load, which is
        // still pending here if one was started.
        for (const char* s :
             {"purchases", "reportLogin", "module 3 login", "Dollar=10", "Diamond=2", "RewardAdView=0"})
            expected.push_back(s);
        EXPECT_EQ(log, expected) << c.maxLevel << " " << c.tutorial;
        facade.RemoveMediator(SplashMediator::NAME);
        // All rounds share one view and no load is reported as finished, so the flag is cleared by
        // hand. Left set, it would make the next press do nothing.
        splash->loginBusy = false;
    }
}

TEST_F(Splash, ASecondPressWaitsWhileTheFirstLoginRuns) {
    Register();
    facade.SendNotification("cred");
    splash->LoginBtn();
    log.clear();
    splash->LoginBtn();
    EXPECT_TRUE(log.empty());
    // Calling an empty std::function throws, so the test ends here if the first press started no
    // load.
    ASSERT_TRUE(pendingLoad);
    pendingLoad(false);  // the scene load failed: the player may try again
    splash->LoginBtn();
    EXPECT_FALSE(log.empty());
}

TEST_F(Splash, PanelsAreMadeOnceAndKeptAcrossSceneLoads) {
    splash->InitQuitView();
    splash->InitQuitView();
    EXPECT_EQ(Panels(), 3);
    // The next scene is built empty, so panels found after the load have survived from before it.
    engine::SceneManager::Register("SplashTestNext", [](engine::Scene) {});
    engine::SceneManager::LoadScene("SplashTestNext");
    EXPECT_EQ(Panels(), 3);
}

TEST_F(Splash, DirectBattleEntryHonoursTheGuard) {
    bool taken = false;
    auto& h = FrameHooks::Get().splash;
    h.guardTaken = [&] {
        // Returns the old state and marks the guard as taken: false on the first call, true from
        // then on. The first DoJobPractice(2) therefore reaches both battle hooks and the second
        // reaches neither.
        bool was = taken;
        taken = true;
        return was;
    };
    h.createBattleParameters = [this](int stage) { log.push_back("params " + std::to_string(stage)); };
    h.loadBattleField = [this](int stage, int type) {
        log.push_back("field " + std::to_string(stage) + " " + std::to_string(type));
    };
    splash->DoJobPractice(2);
    splash->DoJobPractice(2);
    EXPECT_EQ(log, (std::vector<std::string>{"params 2", "field 2 1"}));
}

}  // namespace

namespace {
TEST_F(Splash, TheLoginPanelTemplatePressedThroughTheUi) {
    Zt::Framework::LinkComponentTypes();
    // The folder also holds the game's screens, whose types the frame's tests do not link; the login
    // panel's file must load.
    engine::Blueprints::LoadFolder(SKARNWELL_CONTENT_DIR);
    auto* bp = engine::Resources::Load<engine::Blueprint>("UnPack/Dungeon/KpLoginPanel");
    ASSERT_NE(bp, nullptr);
    engine::GameObject* panel = engine::Instantiate(bp);
    // Register() would bind the mediator to the view built in SetUp, and this test needs the
    // instantiated panel. The names keep the two apart: the press paths use "KpLoginPanel(Clone)",
    // while the fixture's view has no suffix.
    auto m = std::make_shared<SplashMediator>(SplashMediator::NAME, panel);
    facade.RegisterMediator(m);
    frames(1);
    engine::EventSystem::current().PressPath("KpLoginPanel(Clone)/LoginBtn");
    frames(3);
    EXPECT_TRUE(log.empty());  // not interactable before "cred"
    facade.SendNotification("cred");
    frames(12);
    log.clear();
    EXPECT_TRUE(engine::EventSystem::current().PressPath("KpLoginPanel(Clone)/LoginBtn"));
    frames(3);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "initPlayerData");
    // The fixture's maxLevel of 3 sets no weapon, so the scene load comes right after
    // initPlayerData.
    EXPECT_EQ(log[1], "load Game 4");
}
}  // namespace
