// The challenge record, its constraint enumeration and its family.
#pragma once

#include <cstdint>

#include "config/records/Enums.h"
#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

enum class Enum_ConstraintType : int { Time = 1, Count = 2 };

template <>
struct EnumInfo<Enum_ConstraintType> {
    static constexpr const char* name = "Enum_ConstraintType";
    static constexpr bool valid(int v) { return v == 1 || v == 2; }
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

class ProChallengeDataFamilly final : public ProFamily<ProChallengeData> {};

}  // namespace Zt::Protobuf
