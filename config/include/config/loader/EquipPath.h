// The folder of each kind of equipment model, joined to the model's name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "frame/render/MaterialFeature.h"

namespace Zt::Loader {

using ::EquipType;  // shared with the render utilities

class IEquipPath {
  public:
    virtual ~IEquipPath() = default;
    virtual std::string assetPath(const std::string& asset_name) const = 0;
};

class ArmPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Arm") + "/" + n;
    }
};
class BowPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Bow") + "/" + n;
    }
};
class ArrowPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Arrow") + "/" + n;
    }
};
class CrosshairPath : public IEquipPath {
  public:
    std::string assetPath(const std::string& n) const override {
        return std::string("Blueprints/Crosshairs") + "/" + n;
    }
};

using EquipPathMap = std::map<EquipType, std::shared_ptr<IEquipPath>>;

inline EquipPathMap MakeEquipPaths() {
    EquipPathMap m;
    m[EquipType::Arm] = std::make_shared<ArmPath>();
    m[EquipType::Arrow] = std::make_shared<ArrowPath>();
    m[EquipType::Bow] = std::make_shared<BowPath>();
    m[EquipType::Crosshair] = std::make_shared<CrosshairPath>();
    return m;
}

}  // namespace Zt::Loader
