// The folder of the arrow models.
#pragma once

#include <string>

#include "config/loader/IEquipPath.h"

namespace Zt::Loader {

class ArrowPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Arrow") + "/" + n;
    }
};

}  // namespace Zt::Loader
