// The folder of one kind of equipment model, joined to the model's name.
#pragma once

#include <string>

namespace Zt::Loader {

class IEquipPath {
  public:
    virtual ~IEquipPath() = default;
    virtual std::string assetPath(const std::string& asset_name) const = 0;
};

}  // namespace Zt::Loader
