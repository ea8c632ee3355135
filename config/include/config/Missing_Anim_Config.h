// The JSON row of the missing-asset repair for one asset's animations.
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

}  // namespace Zt::Data
