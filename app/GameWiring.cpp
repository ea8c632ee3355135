#include "GameWiring.h"

#include <fmt/format.h>

#include <memory>

#include "ServicesWiring.h"
#include "config/ConfigRoot.h"
#include "config/DataCore.h"
#include "config/SoundProxy.h"
#include "config/SoundTableHook.h"
#include "config/StringProxy.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/DataService.h"
#include "data/LanguageTable.h"
#include "data/MorlenConfigs.h"
#include "data/PersistRoot.h"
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
#include "engine/services/StoreBridge.h"
#include "frame/boot/BootHooks.h"
#include "frame/boot/Global.h"
#include "frame/core/Core.h"
#include "frame/core/HostFacade.h"
#include "frame/crypto/DevicePaths.h"
#include "frame/entity/MediatorPlug.h"
#include "frame/render/RenderHooks.h"
#include "frame/scene/HostUtils.h"
#include "frame/scene/SceneHooks.h"
#include "frame/sound/BGMusic.h"
#include "frame/sound/SoundManager.h"
#include "frame/splash/SplashHooks.h"
#include "frame/splash/SplashMediator.h"
#include "screens/LevelStart.h"
#include "screens/MainScreen.h"
#include "screens/ScreenHooks.h"
#include "screens/UIManager.h"
#include "services/ContrastTest.h"
#include "services/DeviceInfo.h"
#include "services/HttpClient.h"
#include "services/RangersAppLog.h"

namespace host {

namespace {
Zt::Loader::ResLoaderMgr& Loader() {
    return *Zt::Loader::ResLoaderMgr::Instance();
}

void WireResources() {
    SceneHooks::InstallLoader(
        [](const std::string& path, int mode) { return Loader().Load(path, "", mode); });
    SceneHooks::InstallAsyncLoader(
        [](const std::string& path, int mode, std::function<void(engine::Object*)> done) {
            Loader().LoadAsync(path, "", mode, {},
                               [done](engine::Object* o, const std::string&, const std::string&) {
                                   if (done) done(o);
                               });
        });
    Zt::Loader::ResLoaderMgr::SetSceneJump(
        [](const std::string& from, const std::string& to) { HostUtils::JumpToScene(from, to); });
    RenderHooks::InstallEquipPathBuilder([](EquipType kind, const std::string& asset) {
        const auto& paths = Zt::Loader::EquipBlueprintLoader::pathGenerator;
        auto it = paths.find(kind);
        return it == paths.end() ? asset : it->second->assetPath(asset);
    });
    RenderHooks::InstallScanKey([] { return engine::Input::GetKey(engine::KeyCode::A); });
}

void WireSplash() {
    auto& h = SplashHooks::Get();
    h.text = [](int id) {
        auto strings = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::StringProxy>();
        return strings ? strings->Text(id) : std::string();
    };
    h.loadResource = [](const std::string& path, int flag) { return Loader().Load(path, "", flag); };
    // A scene that does not exist completes too, without loading.
    h.loadSceneAsync = [](const std::string& scene, int mode, std::function<void(bool)> done) {
        Loader().LoadSceneAsync(scene, mode, {}, [done, scene](const std::string&) {
            if (done) done(engine::SceneManager::GetSceneByName(scene).isLoaded());
        });
    };
    h.checkWeapons = [] { tarnix::VersionUpgradeAdapter::CheckWeapons(); };
    h.initPlayerData = [] {
        tarnix::Player& p = tarnix::Player::instance();
        p.InItData();
        // The stamina is the player's: the boot's first read came before the player was loaded.
        PhysicalContrl().Init();
        engine::Debug::Log(fmt::format("Player: loaded ({} dollars, {} diamonds, {} coins)", p.dollars(),
                                       p.diamonds(), morlen::SaveManager::Instance()->playerConfig.coins));
    };
    h.maxLevel = [] { return morlen::SaveManager::Instance()->playerConfig.maxLevel; };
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
    void SetAccountLevel(int level) override { Global::account = "level " + std::to_string(level); }
};

// Clips of the sound table: headless clips, long for music and ambience, short for effects.
void RegisterSoundClips() {
    auto sounds = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::SoundProxy>();
    if (!sounds) return;
    for (const auto& [id, rec] : sounds->instance) {
        if (!rec || !rec->name || rec->name->empty()) continue;
        const std::string& name = *rec->name;
        std::string path = "Sound/" + name;
        if (engine::Resources::Exists(path)) continue;
        bool longClip =
            name.rfind("BGM", 0) == 0 || name.rfind("AMB", 0) == 0 || name.rfind("INGAME_AMB", 0) == 0;
        engine::Resources::Register(path, std::make_shared<engine::AudioClip>(name, longClip ? 90.0f : 1.5f));
    }
}

void WireCore() {
    ZtCore::Core::SetResLoaderFactory([] { return Zt::Loader::ResLoaderMgr::Instance(); });
    ZtCore::Core::SetSoundFactory([] {
        Zt::Data::SoundTableHook::InstallFrom(Zt::Data::DataCore::Instance());
        return Zt::Sound::SoundManager::Instance();
    });
    Zt::Data::DataCore::Instance().registerNetworkProxy(std::make_shared<Zt::Data::PlayerProxy>());
    auto& boot = BootHooks::Get();
    boot.loadResourceAsync = [](const std::string& path, int flag,
                                std::function<void(engine::Object*)> done) {
        Loader().LoadAsync(path, "", flag, {},
                           [done](engine::Object* o, const std::string&, const std::string&) {
                               if (done) done(o);
                           });
    };
    boot.instantiateResource = [](const std::string& path) {
        auto* bp = dynamic_cast<engine::Blueprint*>(Loader().Load(path, "", 5));
        if (!bp) return false;
        engine::Instantiate(bp);
        return true;
    };
    boot.initSaveManager = [] { morlen::SaveManager::Instance()->Init(); };
    morlen::SaveManager::InstallSoundSwitch();
    boot.backgroundMusic = [](engine::GameObject& g) -> Zt::FSM::IGameState* {
        BGMusic* m = g.GetComponent<BGMusic>();
        if (!m) m = g.AddComponent<BGMusic>();
        return m;
    };
    frame::crypto::DevicePaths::persisitFullPath = [](const std::string& name) {
        return DeviceInfo::PersisitFullPath(name);
    };
    // Every subsystem's persistent root is the device information's.
    tarnix::PersistRoot::provider = [] { return DeviceInfo::PersistRootPath(); };
    Zt::Data::ConfigRoot::setProvider([] { return DeviceInfo::PersistRootPath(); });
    tarnix::DataService::SetPersistentRoot([] { return DeviceInfo::PersistRootPath(); });
    tarnix::Analytics::Set(std::make_shared<RangersAnalytics>());
    PhysicalContrl::playerHp = [] { return tarnix::Player::instance().hp(); };
    PhysicalContrl::setPlayerHp = [](int hp) { tarnix::Player::instance().SetHp(hp); };
}

void WireSplashServices() {
    auto& h = SplashHooks::Get();
    h.configurationReady = [] {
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
    Zt::Entity::MediatorPlug::preDefined()[Zt::Entity::MediatorEnum::Splash] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        (void)name;
        return std::make_shared<SplashMediator>(SplashMediator::NAME, view);
    };
    Zt::Entity::MediatorPlug::preDefined()[Zt::Entity::MediatorEnum::Game] =
        [](const std::string& name, engine::GameObject* view) -> std::shared_ptr<ZtCore::Mediator> {
        (void)name;
        return std::make_shared<screens::GameMediator>(screens::GameMediator::NAME, view);
    };
    // Until the field loader and the match flow land, a level start spends its stamina as a match would
    // and comes straight back to the main scene with no result.
    screens::ScreenHooks::Get().loadBattleField = [](int id, int gameType) {
        engine::Debug::Log(fmt::format("host: no field loader yet; {} {} returns to the main scene",
                                       gameType == 1 ? "stage" : "level", id));
        if (PhysicalContrl::physicalVaule > 0) PhysicalContrl::Spend();
        Loader().LoadSceneAsync("Game", 4, {},
                                [](const std::string&) { screens::PrventMultipleCall::reset(); });
    };
}
}  // namespace

void WireGame() {
    static engine::Connection credWatcher;
    // Watchers hear a notification before its receivers: the clips are there when "cred" starts the music.
    credWatcher = ZtCore::HostFacade::Instance().AddWatcher([](const ZtCore::Notification& n) {
        if (n.Name() == "cred") RegisterSoundClips();
    });
    WireResources();
    WireCore();
    WireSplash();
    WireSplashServices();
    tarnix::InstallLanguageRows();
}

void UnwireGame() {
    SplashHooks::Reset();
    SceneHooks::ResetAll();
    RenderHooks::ResetAll();
    Zt::Entity::MediatorPlug::preDefined().erase(Zt::Entity::MediatorEnum::Splash);
    Zt::Entity::MediatorPlug::preDefined()[Zt::Entity::MediatorEnum::Game] = nullptr;
    screens::ScreenHooks::Reset();
    screens::PrventMultipleCall::reset();
    screens::UIManager::ResetStatics();
    screens::GameMediator::ResetMask();
    tarnix::Analytics::Reset();
    morlen::SaveManager::UninstallSoundSwitch();
    PhysicalContrl::playerHp = nullptr;
    PhysicalContrl::setPlayerHp = nullptr;
    tarnix::PersistRoot::provider = nullptr;
    Zt::Data::ConfigRoot::setProvider({});
    tarnix::DataService::SetPersistentRoot({});
    frame::crypto::DevicePaths::persisitFullPath = nullptr;
    DeviceInfo::ResetCache();
}

}  // namespace host
