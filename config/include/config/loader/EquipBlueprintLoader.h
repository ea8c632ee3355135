// Puts an equipment blueprint from the built-in store under a parent and gives it the device's material tier.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/loader/EquipPathMap.h"
#include "engine/GameObject.h"
#include "frame/render/MaterialFeature.h"

namespace Zt::Loader {

using ::Material_Feature;  // shared with the render utilities

class ResLoaderMgr;

// The material tiers of the devices.
class IEquipBlueprintLoader {
  public:
    virtual ~IEquipBlueprintLoader() = default;
    virtual void init(const std::string& asset_name, Material_Feature hardwareConfig, EquipType equip) = 0;
    virtual void skip(const std::string& skin_path) = 0;
    virtual void LoadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) = 0;
};

class EquipBlueprintLoader : public IEquipBlueprintLoader {
  public:
    static const EquipPathMap pathGenerator;
    // Performance class 0, 1, 2 of the hardware probe to its tier.
    static Material_Feature FeatureOf(int performanceClass);
    // Where no material is shipped, a plain one under each kind's and tier's path ("Arm_PBR" in the arm's
    // folder): the models name them and switch between them by the device's tier.
    static void RegisterPlainMaterials();

    EquipBlueprintLoader();

    void init(const std::string& asset_name, Material_Feature hardwareConfig, EquipType equip) override;
    [[noreturn]] void skip(const std::string& skin_path) override;
    // OnLoaded gets the placed copy, or null when the blueprint was not found.
    void LoadAsync(engine::Transform* root, std::function<void(engine::GameObject*)> OnLoaded) override;

    const std::string& blueprintPath() const { return mBlueprintPath; }

  protected:
    ResLoaderMgr* _loader;
    std::string mBlueprintPath;
    std::string mBlueprintName;
    EquipType mEquipType = EquipType::Arm;
    Material_Feature mHardwareConf = Material_Feature::MOBILEDIFF;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Zt::Loader
