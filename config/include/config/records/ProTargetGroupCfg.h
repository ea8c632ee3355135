// The target-group record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTargetGroupCfg : public ProConfig {
  public:
    ProTargetGroupCfg() { op = OP::TargetGroup; }
    // The key is the record's own ID, not GroupID, so records can share a GroupID and still have
    // different keys.
    int Key() const override { return ID; }
    std::int32_t ID = 0, GroupID = 0, TargetID = 0;
};

class ProTarGroupFamily final : public ProFamily<ProTargetGroupCfg> {};

}  // namespace Zt::Protobuf
