// The JSON row of the missing-asset repair for one target's meshes and shaders.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "config/UniqueBaseData.h"

namespace Zt::Data {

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
