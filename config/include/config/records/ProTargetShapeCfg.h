// The target-shape record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTargetShapeCfg : public ProConfig {
  public:
    ProTargetShapeCfg() { op = OP::TargetShape; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, ScoreCenterNodeName, EventNodeName, ArrowRootNodeName;
    float Width = 0, Height = 0;
    NullableString AssetName, HitDeathNode;
    // A plain integer, not an enum, so neither reading nor writing checks it against a list of
    // known values; an unexpected number is stored just as it came.
    std::int32_t LoadMethod = 0;
};

class ProTargetShapeFamily final : public ProFamily<ProTargetShapeCfg> {};

}  // namespace Zt::Protobuf
