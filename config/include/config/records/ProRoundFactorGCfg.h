// The round-factor record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

// WindRate, MinWindPower and MaxWindPower are plain numbers here: neither reading nor writing
// checks that the minimum is below the maximum, so code that uses a record can't assume it.
class ProRoundFactorGCfg : public ProConfig {
  public:
    ProRoundFactorGCfg() { op = OP::RoundFactorG; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, GroupID = 0, Round = 0, WindRate = 0, MinWindPower = 0, MaxWindPower = 0;
    NullableString TargetGroupID;
};

class ProRoundFactorGFamliy final : public ProFamily<ProRoundFactorGCfg> {};

}  // namespace Zt::Protobuf
