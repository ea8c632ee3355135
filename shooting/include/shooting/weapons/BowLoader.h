#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/loader/EquipLoader.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/rendering/Texture.h"

// Loads a bow model from its bundle under a parent; with a skin, the skin texture first, which then dresses
// every mesh renderer of the model.
class BowLoader : public Zt::Loader::EquipLoader {
  public:
    // The folder of the bow bundles: they ship with the installed data, under its folder of the persistent
    // root. Other kinds keep the equipment loaders' folders.
    static constexpr const char* kBowFolder = "ReadWritePath/Blueprints/Bow";
    void init(const std::string& asset_name, const std::string& skin_name,
              Zt::Loader::EquipType equip) override;
    // Nothing, and no callback, without a model path.
    void loadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) override;
    // OnLoaded gets the last model placed (null when the bundle gave none).
    void loadModelAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded);
    // Null without a model path; a failure is reported with the path and the first asset name.
    engine::GameObject* loadSync(engine::Transform* root) override;
    engine::GameObject* loadModelSync(engine::Transform* root);
    // The dressing: the kept renderers take the skin texture (null when the skin was no texture).
    void loadSkin(engine::GameObject* obj) override;
    // The text a failed synchronous load reports.
    std::string LoadErrorText() const;
    engine::Texture2D* texture() const { return _texture.get(); }

  private:
    void keepSkin(const std::vector<engine::Object*>& assets);
    engine::Ref<engine::Texture2D> _texture;
};
