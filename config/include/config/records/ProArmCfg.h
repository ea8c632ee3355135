// The arm record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

// Not known to the serializer: the arm proxy builds its one record in code.
class ProArmCfg : public ProConfig {
  public:
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, BowNodeName;
};

class ProArmCfgFamilly final : public ProFamily<ProArmCfg> {};

}  // namespace Zt::Protobuf
