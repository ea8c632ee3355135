// The bow record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProBowCfg : public ProConfig {
  public:
    ProBowCfg() { op = OP::BowCfg; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, CrosshairDummyName, ArrowNodeName;
    float MoveMinX = 0, MoveMaxX = 0, MoveMinY = 0, MoveMaxY = 0;
    float FpsMinX = 0, FpsMaxX = 0, FpsMinY = 0, FpsMaxY = 0;
};

class ProBowFamilly final : public ProFamily<ProBowCfg> {};

}  // namespace Zt::Protobuf
