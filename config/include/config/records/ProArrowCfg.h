// The arrow record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProArrowCfg : public ProConfig {
  public:
    ProArrowCfg() { op = OP::ArrowCfg; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, HeadNodeName, HeadTailName, CenterNodeName;
};

class ProArrowCfgFamilly final : public ProFamily<ProArrowCfg> {};

}  // namespace Zt::Protobuf
