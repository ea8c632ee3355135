#include "GameWiring.h"

#include "config/DataCore.h"
#include "config/StringProxy.h"
#include "config/loader/EquipBlueprintLoader.h"
#include "config/loader/ResLoaderMgr.h"
#include "data/LanguageTable.h"
#include "data/MorlenConfigs.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "data/VersionUpgradeAdapter.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "frame/render/RenderHooks.h"
#include "frame/scene/HostUtils.h"
#include "frame/scene/SceneHooks.h"
#include "frame/splash/SplashHooks.h"

namespace host {

namespace {
Zt::Loader::ResLoaderMgr& Loader() { return *Zt::Loader::ResLoaderMgr::Instance(); }

void WireResources() {
    SceneHooks::InstallLoader([](const std::string& path, int mode) { return Loader().Load(path, "", mode); });
    SceneHooks::InstallAsyncLoader([](const std::string& path, int mode, std::function<void(engine::Object*)> done) {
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
    h.loadSceneAsync = [](const std::string& scene, int mode, std::function<void(bool)> done) {
        if (!engine::SceneManager::IsRegistered(scene)) {
            engine::SceneManager::LoadScene(scene);  // logs the unknown scene
            if (done) done(false);
            return;
        }
        Loader().LoadSceneAsync(scene, mode, {}, [done](const std::string&) {
            if (done) done(true);
        });
    };
    h.checkWeapons = [] { tarnix::VersionUpgradeAdapter::CheckWeapons(); };
    h.initPlayerData = [] { tarnix::Player::instance().InItData(); };
    h.maxLevel = [] { return morlen::SaveManager::Instance()->playerConfig.maxLevel; };
    h.setWeaponInUse = [](int w) { morlen::SaveManager::Instance()->playerConfig.weaponInUse = w; };
    h.dollars = [] { return tarnix::Player::instance().dollars(); };
    h.diamonds = [] { return tarnix::Player::instance().diamonds(); };
    h.rewardAdViews = [] { return tarnix::Player::instance().rewardAdViews(); };
    h.horizontalVersion = [] { return false; };
}
}  // namespace

void WireGame() {
    WireResources();
    WireSplash();
    tarnix::InstallLanguageRows();
}

}  // namespace host
