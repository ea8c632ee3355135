/*
 * Loads a bow model and, when a skin is required, its texture, either at once or through
 * callbacks. Both routes fetch the skin first and keep it in _texture, then hand over to the base
 * loader, which places the model and calls loadSkin to dress it. init must run before either load,
 * since an empty asset path makes them return without loading.
 */
#include "shooting/weapons/BowLoader.h"

#include <exception>

#include "config/loader/ResLoaderMgr.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "shooting/weapons/Bow.h"

void BowLoader::init(const std::string& asset_name, const std::string& skin_name,
                     Zt::Loader::EquipType equip) {
    EquipLoader::init(asset_name, skin_name, equip);
    // The base has already stored its own settings by now; only a bow has its paths replaced with
    // ones under kBowFolder.
    if (equip != Zt::Loader::EquipType::Bow) return;
    asset_file_path = std::string(kBowFolder) + "/" + asset_name;
    if (requiredLoadSkin) assetImg_file_path = std::string(kBowFolder) + "/" + skin_name;
}

void BowLoader::keepSkin(const std::vector<engine::Object*>& assets) {
    // The cast also yields null when the first asset is not a texture, so _texture never keeps a
    // previous skin.
    _texture = assets.empty() ? nullptr : dynamic_cast<engine::Texture2D*>(assets.front());
}

void BowLoader::loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) {
    if (asset_file_path.empty()) return;
    if (!requiredLoadSkin) {
        loadModelAsync(root, std::move(OnLoaded));
        return;
    }
    // The callback may run after this loader is gone. It holds only a weak reference to life_, so
    // it can notice that before touching any member.
    std::weak_ptr<int> alive = life_;
    engine::Ref<engine::Transform> parent(root);
    _loader->LoadAssetsAsync(
        assetImg_file_path, assetImg_names,
        [this, alive, parent, OnLoaded](const std::vector<engine::Object*>& assets, const std::string&) {
            if (alive.expired()) return;
            // The texture has to be stored before the model load starts, because loadSkin reads it
            // while dressing the model.
            keepSkin(assets);
            loadModelAsync(parent.get(), OnLoaded);
        });
}

void BowLoader::loadModelAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) {
    // The base load places each model and, with a skin, dresses it (loadSkin below).
    EquipLoader::loadAsync(root, std::move(OnLoaded));
}

void BowLoader::loadSkin(engine::GameObject* obj) {
    if (!obj) return;
    // Passing true includes inactive children, so parts that are switched off get the skin as
    // well. Other renderer kinds, such as particles, keep their own texture.
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(true))
        if (dynamic_cast<engine::MeshRenderer*>(r) || dynamic_cast<engine::SkinnedMeshRenderer*>(r)) {
            foundRender.push_back(r);
            if (engine::Material* m = r->material()) m->setMainTexture(_texture.get());
        }
}

std::string BowLoader::LoadErrorText() const {
    return "Android Load Bow AssetBundle Error.asset_file_path" + asset_file_path + ";" +
           (asset_names.empty() ? std::string("asset_names = null") : "asset_names = " + asset_names.front());
}

engine::GameObject* BowLoader::loadSync(engine::Transform* root) {
    if (asset_file_path.empty()) return nullptr;
    if (requiredLoadSkin) keepSkin(_loader->LoadAssets(assetImg_file_path, assetImg_names));
    return loadModelSync(root);
}

engine::GameObject* BowLoader::loadModelSync(engine::Transform* root) {
    // A failed model load is logged and reported as null, so callers of loadSync must check the
    // result.
    try {
        return EquipLoader::loadSync(root);
    } catch (const std::exception&) {
        engine::Debug::LogError(LoadErrorText());
        return nullptr;
    }
}
