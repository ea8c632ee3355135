#include "config/loader/EquipBlueprintLoader.h"

#include "config/loader/ResLoaderMgr.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/rendering/Material.h"
#include "frame/render/RendererGather.h"

namespace Zt::Loader {

const EquipPathMap EquipBlueprintLoader::pathGenerator = MakeEquipPaths();

void EquipBlueprintLoader::RegisterPlainMaterials() {
    for (EquipType kind : {EquipType::Arm, EquipType::Bow, EquipType::Arrow, EquipType::Crosshair})
        for (Material_Feature tier :
             {Material_Feature::PBR, Material_Feature::MOBILESPEC, Material_Feature::MOBILEDIFF}) {
            const std::string name = ToString(kind) + "_" + ToString(tier);
            const std::string path = pathGenerator.at(kind)->assetPath(name);
            if (!engine::Resources::Exists(path))
                engine::Resources::Register(path, std::make_shared<engine::Material>(name, nullptr));
        }
}

Material_Feature EquipBlueprintLoader::FeatureOf(int performanceClass) {
    switch (performanceClass) {
        case 1:
            return Material_Feature::MOBILESPEC;
        case 2:
            return Material_Feature::PBR;
        default:
            return Material_Feature::MOBILEDIFF;
    }
}

EquipBlueprintLoader::EquipBlueprintLoader() : _loader(ResLoaderMgr::Instance()) {}

void EquipBlueprintLoader::init(const std::string& asset_name, Material_Feature hardwareConfig,
                                EquipType equip) {
    mBlueprintName = asset_name;
    mEquipType = equip;
    mHardwareConf = hardwareConfig;
    mBlueprintPath = pathGenerator.at(equip)->assetPath(asset_name);
}

void EquipBlueprintLoader::skip(const std::string&) {
    throw engine::Exception("Do NOT SUPPORT CHANGE SKIN RIGHT NOW!");
}

void EquipBlueprintLoader::LoadAsync(engine::Transform* root,
                                     std::function<void(engine::GameObject*)> OnLoaded) {
    if (mBlueprintPath.empty()) return;
    std::weak_ptr<int> alive = life_;
    engine::Ref<engine::Transform> parent(root);
    const Material_Feature tier = mHardwareConf;
    _loader->LoadAsync(
        mBlueprintPath, "", 5, nullptr,
        [alive, parent, tier, OnLoaded](engine::Object* obj, const std::string&, const std::string&) {
            if (alive.expired()) return;
            auto* bp = dynamic_cast<engine::Blueprint*>(obj);
            // The loader has logged a missing blueprint; the caller still hears back.
            if (!bp) {
                if (OnLoaded) OnLoaded(nullptr);
                return;
            }
            engine::GameObject* copy = engine::Instantiate(bp);
            copy->transform().setLocalPosition({0, 0, 0});
            if (parent) copy->transform().SetParent(parent.get(), false);
            // The model wears the device's material tier when it can switch.
            if (auto* gather = copy->GetComponentInChildren<RendererGather>(true))
                gather->ApplyMaterial(tier);
            if (OnLoaded) OnLoaded(copy);
        });
}

}  // namespace Zt::Loader
