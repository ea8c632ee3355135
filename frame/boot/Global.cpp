/*
 * Drives the game's start and holds its static state. Awake sets device options, settles the test
 * group, starts the platform services and asks for the engine configuration; ReadFinished then
 * brings up the core, and Install copies the packed data and triggers the table load. The "cred"
 * notification ends the start, while a missing configuration, a copy error or too many idle frames
 * lead to StartFailed. RetryStart resumes from the configuration or from the copy, depending on
 * whether the core is up. The configuration and copy callbacks carry their attempt number, so
 * answers to a replaced attempt are dropped.
 */
#include "frame/boot/Global.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/services/PlatformServices.h"
#include "frame/AsyncTask.h"
#include "frame/FrameHooks.h"
#include "frame/boot/BootHooks.h"
#include "frame/command/ReadCfgCommand.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/FramerateController.h"
#include "frame/fsm/GamePlayFSM.h"
#include "frame/loader/ResCacheMode.h"
#include "frame/util/NumberCulture.h"

using engine::PlayerPrefs;

namespace {

// The default key contains the application version, so under it a new version finds no stored
// group and draws a fresh one.
std::string contrastKey() {
    auto& h = FrameHooks::Get().boot;
    return h.contrastTestKey ? h.contrastTestKey() : engine::Application::version() + "_contrast_test";
}

// The shortest text that reads back as the same double, in the current number culture.
std::string defaultNumberText(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    auto dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, frame::util::NumberCulture::Current().decimalSeparator);
    return s;
}

}  // namespace

// The first read stores the default, 7 or 25, so a later change of the hook's answer no longer
// affects it.
int Global::assessmentLevel() {
    if (!PlayerPrefs::HasKey(Evaluation)) {
        auto& h = FrameHooks::Get().boot;
        PlayerPrefs::SetInt(Evaluation, h.isNewEvaluate && h.isNewEvaluate() ? 7 : 25);
    }
    return PlayerPrefs::GetInt(Evaluation);
}

void Global::setAssessmentLevel(int level) {
    PlayerPrefs::SetInt(Evaluation, level);
}

// Below 100000 the number is shown as it is, from there on in thousands: 99999 stays 99999, and
// 123456 gives 123.456K, or 123,456K where the separator is a comma.
std::string Global::CurrencyScaleConversion(double count) {
    if (count < 100000) return defaultNumberText(count);
    return fmt::format("{0}{1}", defaultNumberText(count / 1000), "K");
}

void Global::Installed(ZtCore::HostFacade& facade) {
    facade.SendNotification(ZtCore::EventsEnum::STARTUP);
    // Install reads this to load the tables directly on a retry instead of sending the
    // notification a second time.
    hasStartup = true;
}

void Global::DeepLinkCallback(const std::string& url) {
    if (url.empty())
        engine::Debug::Log("DeepLinkCallback ------------ result.Url is null");
    else
        engine::Debug::Log("DeepLinkCallback ------------ result.Url :" + url);
}

void Global::Awake() {
    // Goes before the social and analytics starts, which read the group and the CONTRAST_NEW mark
    // stored here.
    InitContrastTest(-1);
    engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
    engine::Application::setTargetFrameRate(60);
    // The engine's own usage reports stay off; the stand-in engine keeps none, so this is only recorded.
    engine::ServiceLog::Record("device", "SetEngineAnalytics", {"false"});
    engine::DontDestroyOnLoad(&gameObject());
    ZtCore::Core::defaultRun();
    ReadEngineCfg();
    engine::Time::setTimeScale(1.0f);
    engine::Ref<Global> self(this);
    StartSocial();
    StartCrashAnalytics();
    if (!PlayerPrefs::HasKey(physicalVaule)) PlayerPrefs::SetInt(physicalVaule, physicalStandard);
    if (!PlayerPrefs::HasKey(firstLogin) && isOpenNewGuidance) isPlay = true;
    sceneHook_ += engine::SceneManager::activeSceneChanged().Add([self](engine::Scene, engine::Scene next) {
        if (Global* g = self.get()) g->OnSceneChanged(next.name());
    });
    // "cred" arrives on the main thread; other notifications may come from the worker and are only compared.
    sceneHook_ += ZtCore::HostFacade::Instance().AddWatcher([](const ZtCore::Notification& n) {
        if (n.Name() != "cred") return;
        // Stops the frame count in Update and turns a later StartFailed into a no-op.
        startEnded = true;
    });
}

void Global::Update() {
    if (startEnded) return;
    // Frames the host steps while the worker loads the tables are progress, not a stall: headless frames can
    // run far ahead of the worker.
    if (auto* worker = ZtCore::Core::ThreadTask;
        worker && worker->State() != Zt::Util::QueuePoolState::Eagering)
        return;
    // With a limit of 1800, the 1801st counted frame fails the start, after about 30 seconds at
    // the target rate of 60.
    if (++startFrames_ <= startupFrameLimit) return;
    engine::Debug::LogError(
        fmt::format("Global: the start did not finish within {0} frames ({1}); start-up stops here",
                    startupFrameLimit, startStage_));
    StartFailed();
}

// Ends the current attempt with the failure screen. The guard lets only the first of several
// failures through, and none after a finished start.
void Global::StartFailed() {
    if (startEnded) return;
    startEnded = true;
    startFailed = true;
    if (FrameHooks::Get().boot.ShowResourceOrFalse(FailureResource))
        engine::Debug::Log("Global: the start stops at the failure screen until its retry");
    else
        engine::Debug::LogError("Can't show the resource " + FailureResource);
}

void Global::RetryStart() {
    if (!startFailed) return;
    // Without a Global the flags stay set, so a later retry is still possible.
    Global* g = engine::FindObjectOfType<Global>();
    if (!g) return;
    startFailed = false;
    startEnded = false;
    // Raised before the work starts again, so callbacks still holding the old number are ignored.
    ++startTry;
    g->startFrames_ = 0;
    engine::Debug::Log("Global: the start is tried again (" + g->startStage_ + ")");
    // Once the core is initialised the configuration is not read again; only the copy and the
    // table load are repeated.
    if (g->initialized_)
        g->Install();
    else
        g->ReadEngineCfg();
}

void Global::ReadEngineCfg() {
    startStage_ = "reading the engine configuration";
    engine::Ref<Global> self(this);
    const int attempt = startTry;
    // The answer may come after this object is destroyed or a retry has begun, and counts only if
    // neither happened. Without the hook the start fails through ReadFinished.
    if (auto& read = FrameHooks::Get().boot.readEngineCfg)
        read(*this, [self, attempt](ZtCore::Core::EngineCfgPtr cfg) {
            if (Global* g = self.get(); g && attempt == startTry) g->ReadFinished(std::move(cfg));
        });
    else
        ReadFinished(nullptr);
}

// Settles the test group: a stored group that the hook validates is kept, otherwise a new one is
// drawn, stored and reported. Without a random hook the stored or passed value stays, so a first
// run called with -1 stores -1.
void Global::InitContrastTest(int group) {
    auto& h = FrameHooks::Get().boot;
    std::string key = contrastKey();
    group = PlayerPrefs::GetInt(key, group);
    if (group != -1 && h.validateGroupId && h.validateGroupId(group)) {
        // The mark lasts for the run that drew the group; a later run that finds the group valid
        // removes it, and the events that depend on it are no longer sent.
        PlayerPrefs::DeleteKey(CONTRAST_NEW);
    } else {
        group = h.randomGroupId ? h.randomGroupId() : group;
        PlayerPrefs::SetInt(key, group);
        PlayerPrefs::SetInt(CONTRAST_NEW, 1);
        // The social service may not be ready yet, so the report waits in a coroutine instead of
        // being sent here.
        StartCoroutine(ReportGroupWhenSocialReady(group));
        if (h.logABTestingGroupId) h.logABTestingGroupId(group);
    }
    if (h.initGroup) h.initGroup(group);
    engine::Debug::Log(fmt::format("Global: test group {} settled{}", group,
                                   PlayerPrefs::HasKey(CONTRAST_NEW) ? " (new)" : ""));
}

engine::Routine Global::ReportGroupWhenSocialReady(int group) {
    while (!engine::PlatformServices::social().IsInitialized()) co_yield nullptr;
    auto& h = FrameHooks::Get().boot;
    std::string name = h.groupName ? h.groupName(group) : std::to_string(group);
    engine::PlatformServices::social().LogAppEvent("fb_mobile_complete_registration", std::nullopt,
                                                   {{"fb_registration_method", name}});
}

void Global::StartSocial() {
    auto& social = engine::PlatformServices::social();
    if (social.IsInitialized()) {
        OnFBInitialized();
        return;
    }
    engine::Ref<Global> self(this);
    // The first callback may come after this object is gone, hence the Ref. The second stops game
    // time when shown is false and sets it back to 1 when true.
    social.Init(
        [self] {
            if (!engine::PlatformServices::social().IsInitialized()) {
                engine::Debug::Log("Failed to Initialize the Facebook SDK");
                return;
            }
            if (Global* g = self.get()) g->OnFBInitialized();
        },
        [](bool shown) { engine::Time::setTimeScale(shown ? 1.0f : 0.0f); });
}

void Global::OnFBInitialized() {
    auto& social = engine::PlatformServices::social();
    social.ActivateApp();
    // The link the app was opened with; the game only logs it.
    social.GetAppLink(&Global::DeepLinkCallback);
    // Only a run that has just drawn its group reports these two events.
    if (!PlayerPrefs::HasKey(CONTRAST_NEW)) return;
    social.LogAppEvent("EVT_VERSION_OPEN", std::nullopt, {{"version", engine::Application::version()}});
    social.LogAppEvent("EVT_CONTRAST_TEST", std::nullopt,
                       {{"CONTRAST_ID", static_cast<long long>(PlayerPrefs::GetInt(contrastKey(), -1))}});
}

void Global::StartCrashAnalytics() {
    // No event is sent until the dependencies are confirmed. The callback uses no member of this
    // object, so it needs no reference to it.
    engine::PlatformServices::analytics().CheckAndFixDependencies([](engine::DependencyStatus status) {
        if (status != engine::DependencyStatus::Available) {
            engine::Debug::LogError(
                fmt::format("Could not resolve all Firebase dependencies: {0}", static_cast<int>(status)));
            return;
        }
        auto& a = engine::PlatformServices::analytics();
        a.LogEvent("app_open");
        if (PlayerPrefs::HasKey(CONTRAST_NEW)) {
            int group = PlayerPrefs::GetInt(contrastKey(), -1);
            a.LogEvent("EVT_CONTRAST_TEST_" + std::to_string(group));
            a.SetUserProperty("CONTRAST_TEST", std::to_string(group));
        }
        a.LogEvent("EVT_VERSION_OPEN_" + engine::Application::version());
    });
}

void Global::Start() {
    auto& h = FrameHooks::Get().boot;
    if (engine::SceneManager::GetActiveScene().name() == SplashScene) {
        const std::string& path =
            h.isHorizontalVersion && h.isHorizontalVersion() ? LoginPanelPortrait : LoginPanel;
        engine::Debug::Log("Global: loading the login panel " + path);
        // A null or unexpected object fails both casts and ends in the warning; without the hook
        // no panel is loaded.
        if (h.loadResourceAsync)
            h.loadResourceAsync(path, Zt::Loader::NoCacheBlueprint, [path](engine::Object* loaded) {
                if (auto* bp = dynamic_cast<engine::Blueprint*>(loaded))
                    engine::Instantiate(bp);
                else if (auto* go = dynamic_cast<engine::GameObject*>(loaded))
                    engine::Instantiate(go);
                else
                    engine::Debug::LogWarning("Global: no login panel at " + path);
            });
    }
    if (h.initSaveManager) h.initSaveManager();
    if (h.initGameService) h.initGameService();
    auto& usage = engine::PlatformServices::analytics();
    usage.Start(usageAnalyticsAppKey, UsageAnalyticsChannel);
    usage.SetLogEnabled(false);
}

void Global::OnDestroy() {
    sceneHook_.DisconnectAll();
}

void Global::ReadFinished(ZtCore::Core::EngineCfgPtr cfg) {
    if (!cfg) {
        // Without the engine configuration nothing further can start.
        engine::Debug::LogError("Global: the engine configuration could not be read; start-up stops here");
        StartFailed();
        return;
    }
    engine::Debug::Log("Global: engine configuration read");
    // The core is brought up once for this object, even if the later steps are retried.
    if (!initialized_) Initializing(cfg);
    initialized_ = true;
    Install();
}

void Global::Install() {
    startStage_ = "copying the packed data";
    CopyCallbacks callbacks;
    engine::Ref<Global> self(this);
    const int attempt = startTry;
    // Shared by copyFinished and noCopy, so a start that needs no copying takes the same path.
    auto installed = [self, attempt] {
        if (attempt != startTry) return;
        if (Global* g = self.get()) g->startStage_ = "loading the tables";
        // "startup" goes once; a retry after it loads the tables again.
        if (hasStartup)
            Zt::Command::ReadCfgCommand::LoadTables();
        else
            Installed(ZtCore::HostFacade::Instance());
        // Written only when the copy succeeded or was not needed; a copy error leaves the earlier
        // value. It does not wait for the tables.
        PlayerPrefs::SetString(APP_VERSION, engine::Application::version());
    };
    callbacks.copyStart = [] {};
    callbacks.copyFinished = installed;
    callbacks.noCopy = installed;
    callbacks.copyError = [attempt] {
        if (attempt == startTry) StartFailed();
    };
    callbacks.onProgress = [](float) {};
    // Without a copy hook the start goes on as if nothing had to be copied.
    if (auto& copy = FrameHooks::Get().boot.copyOnInstall)
        copy(*this, std::move(callbacks));
    else
        callbacks.noCopy();
}

// cfg must not be null, as it is dereferenced for the frame rates; ReadFinished has ruled that
// out.
ZtCore::HostFacade& Global::Initializing(const ZtCore::Core::EngineCfgPtr& cfg) {
    ZtCore::HostFacade& facade = ZtCore::HostFacade::Instance();
    facade.Initialize(cfg);
    engine::Debug::Log("Global: core initialised");
    auto& h = FrameHooks::Get().boot;
    auto* fc = GetComponent<FramerateController>();
    if (!fc) fc = gameObject().AddComponent<FramerateController>();
    auto [uiRate, shootRate] = h.frameRatesOf ? h.frameRatesOf(*cfg) : std::pair<int, int>{0, 0};
    fc->OnInit(uiRate, shootRate);
    if (ZtCore::Core::GameFSM) {
        if (h.backgroundMusic) ZtCore::Core::GameFSM->registerStateReceiver(h.backgroundMusic(gameObject()));
        ZtCore::Core::GameFSM->registerStateReceiver(fc);
    }
    return facade;
}

void Global::OnSceneChanged(const std::string& newScene) {
    if (newScene != GameScene) return;
    if (auto& ensure = FrameHooks::Get().boot.ensureStaminaController) ensure(gameObject());
}

void Global::OnApplicationPause(bool paused) {
    if (!ZtCore::Core::DevFSM) return;
    ZtCore::Core::DevFSM->handleStateChg(paused ? Zt::FSM::DeviceState::GamePaused
                                                : Zt::FSM::DeviceState::GameResume);
}

void Global::OnApplicationQuit() {
    if (ZtCore::Core::DevFSM) ZtCore::Core::DevFSM->handleStateChg(Zt::FSM::DeviceState::GameQuit);
}

namespace {
// Initialising this constant registers ResetStatics with the engine, so no other code has to call
// for it.
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Frame, &Global::ResetStatics);
    return true;
}();
}  // namespace

// Puts the static state back to its starting values. Clearing hasStartup makes the next start send
// STARTUP again instead of only loading the tables.
void Global::ResetStatics() {
    account.clear();
    returnOfBullet = 3;
    physicalStandard = 5;
    isOpenNewGuidance = true;
    isPlay = false;
    startupFrameLimit = 1800;
    startEnded = false;
    startFailed = false;
    startTry = 0;
    awardDic.clear();
    isNewWeaponLogic = false;
    isUseNewUI = true;
    currLevel = 0;
    hasStartup = false;
}

// The boot object's state is static; the component itself has nothing to set.
ENGINE_COMPONENT_TYPES(Global) {
    engine::ComponentTypes::Define<Global>("Global").Base<engine::Component>();
}
