// Bow, arrow, crosshair and arm records and their families.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"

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

class ProArrowCfg : public ProConfig {
  public:
    ProArrowCfg() { op = OP::ArrowCfg; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, HeadNodeName, HeadTailName, CenterNodeName;
};

class ProCrosshairCfg : public ProConfig {
  public:
    ProCrosshairCfg() { op = OP::CrossFireCfg; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, AimNodeName;
};

// Not known to the serializer: the arm proxy builds its one record in code.
class ProArmCfg : public ProConfig {
  public:
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, SkinName, BowNodeName;
};

class ProBowFamilly final : public ProFamily<ProBowCfg> {};
class ProArrowCfgFamilly final : public ProFamily<ProArrowCfg> {};
class ProCrossFireFamilly final : public ProFamily<ProCrosshairCfg> {};
class ProArmCfgFamilly final : public ProFamily<ProArmCfg> {};

}  // namespace Zt::Protobuf
