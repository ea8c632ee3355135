#include "config/loader/EquipLoader.h"

#include "config/loader/ResLoaderMgr.h"
#include "engine/Resources.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture.h"

namespace Zt::Loader {

const EquipPathMap EquipLoader::pathGenerator = MakeEquipPaths();

EquipLoader::EquipLoader() : _loader(ResLoaderMgr::Instance()) {}

void EquipLoader::init(const std::string& asset_name, const std::string& skin_name, EquipType equip) {
    requiredLoadSkin = false;
    foundRender.clear();
    asset_file_path = pathGenerator.at(equip)->assetPath(asset_name);
    asset_names = {asset_name};
    if (!skin_name.empty()) {
        assetImg_file_path = pathGenerator.at(equip)->assetPath(skin_name);
        assetImg_names = {skin_name};
        requiredLoadSkin = true;
    }
}

engine::GameObject* EquipLoader::place(engine::Object* asset, const std::string& name,
                                       engine::Transform* root) {
    // One model per bundle is expected; anything that is not a model is passed over.
    auto* bp = dynamic_cast<engine::Blueprint*>(asset);
    if (!bp || !bp->IsAlive()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(bp);
    copy->setName(name);
    if (root) copy->transform().SetParent(root, false);
    if (requiredLoadSkin) loadSkin(copy);
    return copy;
}

void EquipLoader::loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) {
    if (asset_file_path.empty()) return;
    std::weak_ptr<int> alive = life_;
    engine::Ref<engine::Transform> parent(root);
    _loader->LoadAssetsAsync(
        asset_file_path, asset_names,
        [this, alive, parent, OnLoaded](const std::vector<engine::Object*>& assets, const std::string& name) {
            if (alive.expired()) return;
            engine::GameObject* last = nullptr;
            for (engine::Object* a : assets)
                if (auto* copy = place(a, name, parent.get())) last = copy;
            if (OnLoaded) OnLoaded(last);
        });
}

engine::GameObject* EquipLoader::loadSync(engine::Transform* root) {
    if (asset_file_path.empty()) return nullptr;
    auto assets = _loader->LoadAssets(asset_file_path, asset_names);
    engine::GameObject* last = nullptr;
    for (std::size_t i = 0; i < assets.size(); ++i)
        if (auto* copy = place(assets[i], i < asset_names.size() ? asset_names[i] : "", root)) last = copy;
    return last;
}

void EquipLoader::loadSkin(engine::GameObject* obj) {
    if (!obj) return;
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(true))
        if (dynamic_cast<engine::MeshRenderer*>(r) || dynamic_cast<engine::SkinnedMeshRenderer*>(r))
            foundRender.push_back(r);
    if (!requiredLoadSkin) return;
    std::weak_ptr<int> alive = life_;
    _loader->LoadAssetsAsync(assetImg_file_path, assetImg_names,
                             [this, alive](const std::vector<engine::Object*>& assets, const std::string&) {
                                 if (alive.expired() || assets.empty()) return;
                                 auto* tex = dynamic_cast<engine::Texture2D*>(assets.front());
                                 for (auto& r : foundRender)
                                     if (engine::Material* m = r ? r->material() : nullptr)
                                         m->setMainTexture(tex);
                             });
}

}  // namespace Zt::Loader
