#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "targets/MissingFieldSuit.h"

// The fixed shader tables of the environment effects whose bundles lost their shaders.
namespace Zt::Missing {

class Env_Missing_Rebuild {
  public:
    static std::vector<MissingFieldSuit> getHandler(const std::string& effectName);
    static void MakeUp(const std::string& effectName, engine::GameObject* root);
};

}  // namespace Zt::Missing
