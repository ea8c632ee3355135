// The field-shape record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProFieldShapeDataCfg : public ProConfig {
  public:
    ProFieldShapeDataCfg() { op = OP::FieldShapeData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, EnvSoundName, EnvParticleName, AttendAnim;
    std::int32_t LoadMethod = 0;
};

class ProFieldShapeFamliy final : public ProFamily<ProFieldShapeDataCfg> {};

}  // namespace Zt::Protobuf
