// Target, target-shape, target-effect, target-group and target-score records and their families.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"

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
    float CtrlAniSpeed = 0, Scale = 0;
    std::int32_t DieRule = 0, ReID = 0;
};

class ProTargetShapeCfg : public ProConfig {
  public:
    ProTargetShapeCfg() { op = OP::TargetShape; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ResourceName, ScoreCenterNodeName, EventNodeName, ArrowRootNodeName;
    float Width = 0, Height = 0;
    NullableString AssetName, HitDeathNode;
    std::int32_t LoadMethod = 0;
};

class ProTargetEffectCfg : public ProConfig {
  public:
    ProTargetEffectCfg() { op = OP::TargetEffect; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString ActivateEffName, ActivateSoundName, DeathEffName, DeathSoundName, HitEffRing, HitEffName,
        HitBaseSoundName, HitSoundName;
};

class ProTargetGroupCfg : public ProConfig {
  public:
    ProTargetGroupCfg() { op = OP::TargetGroup; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, GroupID = 0, TargetID = 0;
};

class ProTargetScore : public ProConfig {
  public:
    ProTargetScore() { op = OP::TargetScore; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, GroupID = 0, Score = 0;
};

class ProTargetDataFamily final : public ProFamily<ProTargetDataCfg> {};
class ProTargetShapeFamily final : public ProFamily<ProTargetShapeCfg> {};
class ProTargetEffectFamily final : public ProFamily<ProTargetEffectCfg> {};
class ProTarGroupFamily final : public ProFamily<ProTargetGroupCfg> {};
class ProTargetScoreFamily final : public ProFamily<ProTargetScore> {};

}  // namespace Zt::Protobuf
