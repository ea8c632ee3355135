// The target-score record and its family.
#pragma once

#include <cstdint>

#include "config/records/ProConfig.h"
#include "config/records/ProFamily.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTargetScore : public ProConfig {
  public:
    ProTargetScore() { op = OP::TargetScore; }
    int Key() const override { return ID; }
    // A Score of 0 takes no bytes on the wire and reads back as the 0 set here; a negative Score
    // keeps its sign.
    std::int32_t ID = 0, GroupID = 0, Score = 0;
};

class ProTargetScoreFamily final : public ProFamily<ProTargetScore> {};

}  // namespace Zt::Protobuf
