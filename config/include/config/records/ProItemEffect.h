// The item-effect record, its enumerations and its family.
#pragma once

#include <cstdint>

#include "config/records/Enums.h"
#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

enum class Enum_EffectType : int {
    none = 0,
    ReduceWind = 1,
    Zoom = 2,
    WinnerBonus = 3,
    CheerUpBonus = 4,
    WindBreak = 5,
    BringTargetClose = 6,
    Power = 7,
    AimingSpeed = 8,
    Max = 9,
};

enum class Enum_EffectDuration : int { Play = 1, Turn = 2, Result = 3, Max = 4 };

template <>
struct EnumInfo<Enum_EffectType> {
    static constexpr const char* name = "Enum_EffectType";
    static constexpr bool valid(int v) { return v >= 0 && v <= 9; }
};
template <>
struct EnumInfo<Enum_EffectDuration> {
    static constexpr const char* name = "Enum_EffectDuration";
    static constexpr bool valid(int v) { return v >= 1 && v <= 4; }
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

class ProItemEffFamilly final : public ProFamily<ProItemEffect> {};

}  // namespace Zt::Protobuf
