// The enumerations shared by several records, and the values each enum accepts on the wire.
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

}  // namespace Zt::Protobuf
