// The crosshair record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProCrosshairCfg : public ProConfig {
  public:
    ProCrosshairCfg() { op = OP::CrossFireCfg; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, AimNodeName;
};

class ProCrossFireFamilly final : public ProFamily<ProCrosshairCfg> {};

}  // namespace Zt::Protobuf
