/*
 * Fills the hook set in Services with small functions that forward to the resource loader, the
 * data core, the save manager, the player and the analytics log. AddGameServices is the entry: it
 * runs the parts defined here and then those of the other game folders. The lambdas look up their
 * singletons when they are called, not when they are installed, so each answers from the state of
 * that moment. Work that has to be undone at the end of a run goes into s.listeners as a function
 * that returns its own undo.
 */
#include <fmt/format.h>

#include <memory>

#include "EconomyWiring.h"
#include "GameHookWiring.h"
#include "ServicesWiring.h"
#include "ShootingWiring.h"
#include "Wiring.h"
#include "config/DataCore.h"
#include "config/SoundProxy.h"
#include "config/SoundTableHook.h"
#include "config/StringProxy.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/LanguageTable.h"
#include "data/Player.h"
#include "data/PlayerAnalytics.h"
#include "data/PlayerProxy.h"
#include "data/SaveManager.h"
#include "data/VersionUpgradeAdapter.h"
#include "economy/PhysicalContrl.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/services/StoreBridge.h"
#include "frame/FrameHooks.h"
#include "frame/boot/Global.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/entity/AnonymousMediator.h"
#include "frame/entity/MediatorPlug.h"
#include "frame/scene/HostUtils.h"
#include "frame/sound/BGMusic.h"
#include "frame/sound/SoundHooks.h"
#include "frame/sound/SoundLoader.h"
#include "frame/sound/SoundManager.h"
#include "frame/splash/SplashMediator.h"
#include "match/Shoot.h"
#include "match/ShootMediator.h"
#include "screens/GameMediator.h"
#include "screens/LevelStart.h"
#include "screens/LoadingMediator.h"
#include "screens/PrventMultipleCall.h"
#include "screens/UIManager.h"
#include "services/ContrastTest.h"
#include "services/DeviceInfo.h"
#include "services/HttpClient.h"
#include "services/RangersAppLog.h"
#include "services/ZtSEvent.h"
#include "shooting/ShootData.h"
#include "targets/StaticObjectManager.h"

namespace host {

// Can be called again for the same name: a path that already exists is left alone, so a clip
// registered earlier is not replaced.
void RegisterHeadlessClip(const std::string& name) {
    const std::string path = std::string(Zt::Sound::SoundLoader::SoundFolder) + "/" + name;
    if (engine::Resources::Exists(path)) return;
    // rfind with position 0 matches only at the start of the name, and case counts. "BGM_Main" and
    // "INGAME_AMB_Wind" get 90 seconds; "INGAME_Shot" or "Click_BGM" gets 1.5.
    bool longClip =
        name.rfind("BGM", 0) == 0 || name.rfind("AMB", 0) == 0 || name.rfind("INGAME_AMB", 0) == 0;
    engine::Resources::Register(path, std::make_shared<engine::AudioClip>(name, longClip ? 90.0f : 1.5f));
}

namespace {
// Looked up on each call and dereferenced unchecked, so the loader's instance must exist by the
// time a hook runs.
Zt::Loader::ResLoaderMgr& Loader() {
    return *Zt::Loader::ResLoaderMgr::Instance();
}

void AddResources(Services& s) {
    // No material ships: the weapon models' switchable ones are plain ones.
    Zt::Loader::EquipBlueprintLoader::RegisterPlainMaterials();
    s.frame.scene.loader = [](const std::string& path, int mode) { return Loader().Load(path, "", mode); };
    s.frame.scene.asyncLoader = [](const std::string& path, int mode,
                                   std::function<void(engine::Object*)> done) {
        // Adapts the loader's three-argument callback to the hook's single object. The callback is
        // captured by value because the load may finish after this call has returned, and an empty
        // one is allowed: the load still runs, and nobody is told.
        Loader().LoadAsync(path, "", mode, {},
                           [done](engine::Object* o, const std::string&, const std::string&) {
                               if (done) done(o);
                           });
    };
    s.config.sceneJump = [](const std::string& from, const std::string& to) {
        HostUtils::JumpToScene(from, to);
    };
    s.frame.render.equipPath = [](EquipType kind, const std::string& asset) {
        const auto& paths = Zt::Loader::EquipBlueprintLoader::pathGenerator;
        auto it = paths.find(kind);
        // A kind without a path generator keeps its asset name as the path.
        return it == paths.end() ? asset : it->second->assetPath(asset);
    };
    s.frame.render.scanKey = [] { return engine::Input::GetKey(engine::KeyCode::A); };
}

void AddSplash(Services& s) {
    auto& h = s.frame.splash;
    h.text = [](int id) {
        auto strings = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::StringProxy>();
        // Before the string table is there, a text reads as empty rather than failing.
        return strings ? strings->Text(id) : std::string();
    };
    h.loadResource = [](const std::string& path, int flag) { return Loader().Load(path, "", flag); };
    // A scene that does not exist completes too, without loading.
    h.loadSceneAsync = [](const std::string& scene, int mode, std::function<void(bool)> done) {
        Loader().LoadSceneAsync(scene, mode, {}, [done, scene](const std::string&) {
            // The loader's completion is not proof of a load, so the scene manager is asked
            // instead. For a scene that does not exist this gives false: the state machine stays
            // where it was and the caller gets done(false).
            const bool loaded = engine::SceneManager::GetSceneByName(scene).isLoaded();
            // The game-play machine hears of the change from the splash, so the main screen knows it came
            // from there and plays its entry clip.
            if (loaded) HostUtils::JumpToScene(ZtCore::Core::GameFSM, "Splash", scene);
            // Called after the jump, so whatever the splash does next already finds the game state
            // machine moved on.
            if (done) done(loaded);
        });
    };
    h.checkWeapons = [] { tarnix::VersionUpgradeAdapter::CheckWeapons(); };
    h.initPlayerData = [] {
        tarnix::Player& p = tarnix::Player::instance();
        // Has to come first, since the stamina and the logged balances below are read from the
        // loaded player. The PhysicalContrl below is a temporary made for one call; its stamina
        // counter is a static member and outlives it.
        p.InItData();
        // The stamina is the player's: the boot's first read came before the player was loaded.
        PhysicalContrl().Init();
        engine::Debug::Log(fmt::format("Player: loaded ({} dollars, {} diamonds, {} coins)", p.dollars(),
                                       p.diamonds(), morlen::SaveManager::Instance()->playerConfig.coins));
    };
    h.maxLevel = [] { return morlen::SaveManager::Instance()->playerConfig.maxLevel; };
    // Changes the configuration in memory only; this hook does not save it.
    h.setWeaponInUse = [](int w) { morlen::SaveManager::Instance()->playerConfig.weaponInUse = w; };
    h.dollars = [] { return tarnix::Player::instance().dollars(); };
    h.diamonds = [] { return tarnix::Player::instance().diamonds(); };
    h.rewardAdViews = [] { return tarnix::Player::instance().rewardAdViews(); };
    h.horizontalVersion = [] { return tarnix::ContrastTest::switches.isHorizontalVersion; };
}

// The player state's analytics calls go to the analytics service.
class RangersAnalytics : public tarnix::PlayerAnalytics {
  public:
    void LogCoinGet(const std::string& t, const std::string& m, long long n, long long left) override {
        RangersAppLog::LogCoinGet(t, m, static_cast<int>(n), static_cast<int>(left));
    }
    void LogCoinCost(const std::string& t, const std::string& m, long long n, long long left) override {
        RangersAppLog::LogCoinCost(t, m, static_cast<int>(n), static_cast<int>(left));
    }
    void LogItemGet(const std::string& t, const std::string& name, const std::string& m, int n) override {
        RangersAppLog::LogItemGet(t, name, m, n);
    }
    void LogShopTrade(const std::string& shop, const std::string& t, const std::string& name, int n,
                      const std::string& coin, long long coinNum) override {
        RangersAppLog::LogShopTrade(shop, t, name, n, coin, static_cast<int>(coinNum));
    }
    // Unlike its siblings this sends nothing to the log: it leaves the level as text in
    // Global::account, so 12 becomes "level 12".
    void SetAccountLevel(int level) override { Global::account = "level " + std::to_string(level); }
};

// Clips of the sound table.
void RegisterSoundClips() {
    auto sounds = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::SoundProxy>();
    // Without the sound table there is nothing to name, and the call simply registers no clips.
    if (!sounds) return;
    // Rows with no record, no name or an empty name are skipped, as they would give no usable
    // path.
    for (const auto& [id, rec] : sounds->instance)
        if (rec && rec->name && !rec->name->empty()) RegisterHeadlessClip(*rec->name);
}

void AddCore(Services& s) {
    s.frame.core.resLoader = [] { return Zt::Loader::ResLoaderMgr::Instance(); };
    s.frame.core.sound = [] { return Zt::Sound::SoundManager::Instance(); };
    // The data core the core builds carries the player's proxy (the startup part builds the core).
    s.frame.core.dataCore = [build =
                                 std::move(s.frame.core.dataCore)](const ZtCore::Core::EngineCfgPtr& cfg) {
        // build is the hook that stood in s before, moved into this lambda before the assignment
        // replaces it. The part that installs the builder therefore has to run before AddCore;
        // with no builder to wrap, this hook returns null.
        ZtCore::IDataCore* core = build ? build(cfg) : nullptr;
        // The cast gives null both for a missing core and for one of another type, and either is
        // returned as it came. The proxy check keeps one that is already registered, so its mute
        // type and music phase are not lost to a fresh one.
        if (auto* dc = dynamic_cast<Zt::Data::DataCore*>(core);
            dc && !dc->getNetworkProxy<Zt::Data::PlayerProxy>())
            dc->registerNetworkProxy(std::make_shared<Zt::Data::PlayerProxy>());
        return core;
    };
    s.frame.sound.soundTable = [](int number) {
        return Zt::Data::SoundTableHook::Find(Zt::Data::DataCore::Instance(), number);
    };
    // The background music follows the match proxy's mute type and the phase of the last result.
    auto proxy = [] { return Zt::Data::DataCore::Instance().getNetworkProxy<Zt::Data::PlayerProxy>(); };
    s.frame.sound.muteState = [proxy] {
        auto p = proxy();
        // Before the proxy exists: derived from the switch, as the proxy does.
        if (!p)
            return static_cast<int>(Zt::Sound::SoundHooks::IsSoundOn() ? Zt::Sound::MuteType::None
                                                                       : Zt::Sound::MuteType::ALL);
        return static_cast<int>(p->muteType());
    };
    // A missing proxy counts as phase None, the same answer as after a reset; the reset below does
    // nothing in that case.
    s.frame.sound.bgPhaseIsNone = [proxy] {
        auto p = proxy();
        return !p || p->forBGPhase == Zt::Data::ShootPhase::None;
    };
    s.frame.sound.resetBGPhase = [proxy] {
        if (auto p = proxy()) p->forBGPhase = Zt::Data::ShootPhase::None;
    };
    s.frame.sound.releaseField = [] { StaticObjectManager::safeFree(); };
    auto& boot = s.frame.boot;
    boot.loadResourceAsync = [](const std::string& path, int flag,
                                std::function<void(engine::Object*)> done) {
        Loader().LoadAsync(path, "", flag, {},
                           [done](engine::Object* o, const std::string&, const std::string&) {
                               if (done) done(o);
                           });
    };
    boot.instantiateResource = [](const std::string& path) {
        // The cast fails both for a path that loads nothing and for a resource that is not a
        // blueprint; either way the caller gets false and nothing is instantiated.
        auto* bp = dynamic_cast<engine::Blueprint*>(Loader().Load(path, "", 5));
        if (!bp) return false;
        engine::Instantiate(bp);
        return true;
    };
    boot.initSaveManager = [] { morlen::SaveManager::Instance()->Init(); };
    // Runs right away, during the wiring, and fills further members of the same sound hooks that
    // were set above.
    morlen::SaveManager::FillSoundSwitch(s.frame.sound);
    boot.backgroundMusic = [](engine::GameObject& g) -> Zt::FSM::IGameState* {
        // An existing component is reused, so asking twice for the same object gives the same
        // state machine and not a second music player.
        BGMusic* m = g.GetComponent<BGMusic>();
        if (!m) m = g.AddComponent<BGMusic>();
        return m;
    };
    // The one persistent root of every layer is the device information's.
    s.frame.persistRoot = [] { return DeviceInfo::PersistRootPath(); };
    s.frame.languageRows = tarnix::LanguageRowsReader();
    s.frame.shootData.finalHitNormal = ShootData::FrameHitNormalReader();
    s.data.analytics = std::make_shared<RangersAnalytics>();
}

void AddSplashServices(Services& s) {
    auto& h = s.frame.splash;
    h.configurationReady = [] {
        // The phase is tested first, so the data core is not asked until the core has finished its
        // start.
        return ZtCore::Core::phase == ZtCore::Init_Phase::phase_finish &&
               Zt::Data::DataCore::Instance().DataReady();
    };
    h.useGuide1 = [] { return tarnix::ContrastTest::UseGuide_1(); };
    h.moduleConversion = [](int id, const std::string& name) {
        RangersAppLog::LogModuleConversion(id, name);
    };
    h.initInfo = [](const std::string& coin, int amount) { RangersAppLog::LogInitInfo(coin, amount); };
    h.reportLogin = [] {
        RangersAppLog::LogLogin();
        tarnix::ZtSEvent::LogLogin();
    };
    // The purchase manager: the store connection and the query of owned products.
    h.startPurchases = [] { StartStorePurchases(); };
    s.frame.mediators[Zt::Entity::MediatorEnum::Splash] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        (void)name;
        // The name handed in is ignored: the mediator goes by its class's own NAME, as the game
        // and loading ones below do.
        return std::make_shared<SplashMediator>(SplashMediator::NAME, view);
    };
    s.frame.mediators[Zt::Entity::MediatorEnum::Game] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        (void)name;
        return std::make_shared<screens::GameMediator>(screens::GameMediator::NAME, view);
    };
    s.frame.mediators[Zt::Entity::MediatorEnum::Shoot] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        auto m = MakeShootMediator(ShootMediator::NAME, view);
        // No shoot mediator may come back for a view. An anonymous one then takes its place under
        // the name that was asked for, so the caller still gets a mediator.
        return m ? m : std::make_shared<Zt::Entity::AnonymousMediator>(name, view);
    };
    s.frame.mediators[Zt::Entity::MediatorEnum::Loading] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        (void)name;
        return std::make_shared<screens::LoadingMediator>(screens::LoadingMediator::NAME, view);
    };
    // The outer function runs at the start and the one it returns at the end. The connection sits
    // in a shared pointer because a std::function can be copied, and all its copies must refer to
    // the one subscription.
    s.listeners.push_back([]() -> std::function<void()> {
        // Watchers hear a notification before its receivers: the clips are there when "cred" starts the
        // music.
        auto clips = std::make_shared<engine::Connection>(
            ZtCore::HostFacade::Instance().AddWatcher([](const ZtCore::Notification& n) {
                // Each "cred" walks the whole sound table again; the existence check in
                // RegisterHeadlessClip makes the repeats harmless.
                if (n.Name() == "cred") RegisterSoundClips();
            }));
        return [clips] {
            // The watcher goes first, so no notification registers clips while the screens' static
            // state is being cleared. That state belongs to the process, not to a run, and would
            // otherwise carry over into the next start.
            clips->disconnect();
            screens::PrventMultipleCall::reset();
            screens::UIManager::ResetStatics();
            screens::GameMediator::ResetMask();
        };
    });
}
}  // namespace

// Call once per hook set, after the startup part has put its data core builder into s: a second
// call would wrap that builder again and add the listeners twice. Order matters where two parts
// assign the same hook, as the later one wins.
void AddGameServices(Services& s) {
    AddResources(s);
    AddCore(s);
    AddSplash(s);
    AddSplashServices(s);
    AddShootingServices(s);
    AddTargetHooks(s);
    AddScreenHooks(s);
    AddMatchHooks(s);
    AddBattleHooks(s);
    AddMergeHooks(s);
    AddEconomyServices(s);
    AddServiceHooks(s);
}

}  // namespace host
