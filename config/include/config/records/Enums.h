// The enumerations of the records and the values each one accepts on the wire.
#pragma once

#include <cstdint>

namespace Zt::Protobuf {

enum class OP : std::uint8_t {
    FieldData = 0,
    RoundFactorG = 1,
    FieldShapeData = 2,
    TargetData = 3,
    TargetShape = 4,
    TargetEffect = 5,
    TargetGroup = 6,
    TargetScore = 7,
    ChallengeData = 8,
    BowCfg = 9,
    CrossFireCfg = 10,
    ArrowCfg = 11,
    ArmCfg = 12,
    ItemEffect = 13,
    SoundData = 14,
};

enum class Operator : std::uint8_t { OP_TOUCH = 0, OP_BTN = 1, OP_Match = 2, OP_Round = 3 };

enum class ProBtnEnum : int { BTN_CANCEL = 0, BTN_HAND = 1, BTN_PAUSE = 2, BTN_JUMPATTEND = 3 };

enum class Enum_ConstraintType : int { Time = 1, Count = 2 };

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

enum class ABOperator : std::uint8_t { OP_MD5 = 0 };

// The defined values of each enum: anything else is refused when written or read.
template <class E>
struct EnumInfo;

template <>
struct EnumInfo<OP> {
    static constexpr const char* name = "OP";
    static constexpr bool valid(int v) { return v >= 0 && v <= 14; }
};
template <>
struct EnumInfo<Operator> {
    static constexpr const char* name = "Operator";
    static constexpr bool valid(int v) { return v >= 0 && v <= 3; }
};
template <>
struct EnumInfo<ProBtnEnum> {
    static constexpr const char* name = "ProBtnEnum";
    static constexpr bool valid(int v) { return v >= 0 && v <= 3; }
};
template <>
struct EnumInfo<Enum_ConstraintType> {
    static constexpr const char* name = "Enum_ConstraintType";
    static constexpr bool valid(int v) { return v == 1 || v == 2; }
};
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
template <>
struct EnumInfo<ABOperator> {
    static constexpr const char* name = "ABOperator";
    static constexpr bool valid(int v) { return v == 0; }
};

}  // namespace Zt::Protobuf
