// Field, field-shape and round-factor records and their families.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"

namespace Zt::Protobuf {

class ProFieldDataCfg : public ProConfig {
  public:
    ProFieldDataCfg() { op = OP::FieldData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, RoundFactorGroupID = 0, FieldShapeID = 0;
    NullableString DefaultPlayerPos, Mark;
};

class ProFieldShapeDataCfg : public ProConfig {
  public:
    ProFieldShapeDataCfg() { op = OP::FieldShapeData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, EnvSoundName, EnvParticleName, AttendAnim;
    std::int32_t LoadMethod = 0;
};

class ProRoundFactorGCfg : public ProConfig {
  public:
    ProRoundFactorGCfg() { op = OP::RoundFactorG; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, GroupID = 0, Round = 0, WindRate = 0, MinWindPower = 0, MaxWindPower = 0;
    NullableString TargetGroupID;
};

class ProFieldDataFamliy final : public ProFamily<ProFieldDataCfg> {};
class ProFieldShapeFamliy final : public ProFamily<ProFieldShapeDataCfg> {};
class ProRoundFactorGFamliy final : public ProFamily<ProRoundFactorGCfg> {};

}  // namespace Zt::Protobuf
