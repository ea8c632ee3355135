// Sound, item-effect and challenge records and their families.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"

namespace Zt::Protobuf {

class ProSoundCfg : public ProConfig {
  public:
    ProSoundCfg() { op = OP::SoundData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0;
    NullableString name;
    float vol = 0;
};

// Keyed by nothing: its ID is a string, so the proxy keeps the table as a list.
class ProItemEffect : public ProConfig {
  public:
    ProItemEffect() { op = OP::ItemEffect; }
    NullableString ID;
    Enum_EffectType EffectType = Enum_EffectType::none;
    NullableString EffectDisplayDesc;
    std::int32_t Value = 0, Gauge = 0;
    Enum_EffectDuration EffectDuration = static_cast<Enum_EffectDuration>(0);
};

class ProChallengeData : public ProConfig {
  public:
    ProChallengeData() { op = OP::ChallengeData; }
    int Key() const override { return ID; }
    std::int32_t ID = 0, FieldID = 0;
    NullableString ObjectID, Title_Base_Desc, Title_Sub_Desc, Title_Pre_Image, Mission_Desc,
        StageImageAssetID, ClearDesc;
    std::int32_t DecStaminaCnt = 0;
    Enum_ConstraintType ConstraintType = static_cast<Enum_ConstraintType>(0);
    std::int32_t ConstraintValue = 0;
    NullableString Condition;
    std::int32_t Reward_ID_1 = 0;
};

class ProSoundFamily final : public ProFamily<ProSoundCfg> {};
class ProItemEffFamilly final : public ProFamily<ProItemEffect> {};
class ProChallengeDataFamilly final : public ProFamily<ProChallengeData> {};

}  // namespace Zt::Protobuf
