// The weapon models' switchable materials ("Arm_PBR" in the arm's folder, one per kind and tier) as
// headless materials, as the host registers them: the shipped models name them.
#pragma once

#include <memory>
#include <string>

#include "config/loader/EquipBlueprintLoader.h"
#include "engine/Resources.h"
#include "engine/rendering/Material.h"

namespace testsupport {

inline void RegisterEquipMaterials() {
    for (EquipType kind : {EquipType::Arm, EquipType::Bow, EquipType::Arrow, EquipType::Crosshair})
        for (Material_Feature tier :
             {Material_Feature::PBR, Material_Feature::MOBILESPEC, Material_Feature::MOBILEDIFF}) {
            const std::string name = ToString(kind) + "_" + ToString(tier);
            const std::string path =
                Zt::Loader::EquipBlueprintLoader::pathGenerator.at(kind)->assetPath(name);
            if (!engine::Resources::Exists(path))
                engine::Resources::Register(path, std::make_shared<engine::Material>(name, nullptr));
        }
}

}  // namespace testsupport
