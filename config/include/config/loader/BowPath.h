// The folder of the bow models.
#pragma once

#include <string>

#include "config/loader/IEquipPath.h"

namespace Zt::Loader {

class BowPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Bow") + "/" + n;
    }
};

}  // namespace Zt::Loader
