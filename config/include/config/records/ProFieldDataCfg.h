// The field record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProFieldDataCfg : public ProConfig {
  public:
    ProFieldDataCfg() { op = OP::FieldData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, RoundFactorGroupID = 0, FieldShapeID = 0;
    NullableString DefaultPlayerPos, Mark;
};

class ProFieldDataFamliy final : public ProFamily<ProFieldDataCfg> {};

}  // namespace Zt::Protobuf
