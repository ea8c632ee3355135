// The target record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTargetDataCfg : public ProConfig {
  public:
    ProTargetDataCfg() { op = OP::TargetData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName;
    std::int32_t Life = 0;
    float PosX = 0, PosY = 0, PosZ = 0;
    NullableString CtrlAniFileName;
    std::int32_t Attrib = 0;
    float CtrlAniStartDelay = 0;
    NullableString Child, cNode;
    std::int32_t Material = 0;
    NullableString Hit, Death;
    // Both start at 0, not 1: the writer leaves out a float equal to 0, so a missing field has to
    // read back as 0. With another default, a stored 0 would come back as that default.
    float CtrlAniSpeed = 0, Scale = 0;
    std::int32_t DieRule = 0, ReID = 0;
};

class ProTargetDataFamily final : public ProFamily<ProTargetDataCfg> {};

}  // namespace Zt::Protobuf
