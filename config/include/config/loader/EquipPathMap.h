// The folder of each kind of equipment model, by kind.
#pragma once

#include <map>
#include <memory>

#include "config/loader/ArmPath.h"
#include "config/loader/ArrowPath.h"
#include "config/loader/BowPath.h"
#include "config/loader/CrosshairPath.h"
#include "config/loader/IEquipPath.h"
#include "frame/render/MaterialFeature.h"

namespace Zt::Loader {

using ::EquipType;  // shared with the render utilities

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
