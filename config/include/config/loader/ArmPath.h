// The folder of the arm models.
#pragma once

#include <string>

#include "config/loader/IEquipPath.h"

namespace Zt::Loader {

class ArmPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Arm") + "/" + n;
    }
};

}  // namespace Zt::Loader
