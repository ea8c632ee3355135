// The folder of the crosshair models.
#pragma once

#include <string>

#include "config/loader/IEquipPath.h"

namespace Zt::Loader {

class CrosshairPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Crosshairs") + "/" + n;
    }
};

}  // namespace Zt::Loader
