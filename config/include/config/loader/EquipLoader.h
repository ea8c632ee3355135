// Puts an equipment model from its asset bundle under a parent, and optionally its skin texture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/loader/EquipPathMap.h"
#include "engine/GameObject.h"
#include "engine/rendering/Renderer.h"

namespace Zt::Loader {

class ResLoaderMgr;

class IEquipLoader {
  public:
    virtual ~IEquipLoader() = default;
    virtual void init(const std::string& asset_name, const std::string& skin_name, EquipType equip) = 0;
    virtual void loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) = 0;
    virtual engine::GameObject* loadSync(engine::Transform* root) = 0;
};

class EquipLoader : public IEquipLoader {
  public:
    static const EquipPathMap pathGenerator;

    EquipLoader();

    void init(const std::string& asset_name, const std::string& skin_name, EquipType equip) override;
    // OnLoaded gets the last model put in place, or null when the bundle gave none.
    void loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) override;
    engine::GameObject* loadSync(engine::Transform* root) override;
    virtual void loadSkin(engine::GameObject* obj);

    const std::string& assetFilePath() const { return asset_file_path; }
    const std::string& skinFilePath() const { return assetImg_file_path; }
    bool requiresSkin() const { return requiredLoadSkin; }
    const std::vector<engine::Ref<engine::Renderer>>& skinnedRenderers() const { return foundRender; }

  protected:
    engine::GameObject* place(engine::Object* asset, const std::string& name, engine::Transform* root);

    ResLoaderMgr* _loader;
    std::vector<engine::Ref<engine::Renderer>> foundRender;
    std::string asset_file_path;
    std::vector<std::string> asset_names;
    std::string assetImg_file_path;
    std::vector<std::string> assetImg_names;
    bool requiredLoadSkin = false;
    // Completions that arrive after the loader is gone do nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Zt::Loader
