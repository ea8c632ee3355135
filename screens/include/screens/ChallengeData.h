#pragma once

#include "config/records/ProChallengeData.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace screens {

// A challenge's settings as a scene can carry them beside a field; the game takes its challenges from the
// challenge table instead.
class ChallengeData : public engine::Component {
  public:
    Zt::Protobuf::Enum_ConstraintType constraintType = Zt::Protobuf::Enum_ConstraintType::Count;
    int ConstraintValue = 0, CopperScore = 0, SilverScore = 0, GoldScore = 0;
    engine::Vector3 DefaultPlayerPos;
};

}  // namespace screens
