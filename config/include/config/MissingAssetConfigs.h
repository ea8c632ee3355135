// Rows (JSON) of the missing-asset repair: animations and meshes or shaders to restore per asset.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/UniqueBaseData.h"

namespace Zt::Data {

class Missing_Anim_Config : public UniqueBaseData<std::string> {
  public:
    std::string asset_fname;
    std::vector<std::string> gohierarchy_missing_anim, asset_makeup, anim_clip_path;
    std::string getKey() const override { return asset_fname; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Missing_Anim_Config, asset_fname, gohierarchy_missing_anim,
                                                asset_makeup, anim_clip_path)

// The mesh and shader entries belong to the repair itself; they are kept as their JSON objects here.
class Target_Missing_Config : public UniqueBaseData<std::string> {
  public:
    std::string name;
    nlohmann::json mesh = nlohmann::json::array();
    nlohmann::json shader = nlohmann::json::array();
    std::string getKey() const override { return name; }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Target_Missing_Config, name, mesh, shader)

}  // namespace Zt::Data
