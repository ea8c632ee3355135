// The start of a recorded round: its number, wind and state.
#pragma once

#include <cstdint>

#include "config/records/ProRecord.h"
#include "config/records/ProVec2.h"

namespace Zt::Protobuf {

class ProRoundBegin : public ProRecord {
  public:
    ProRoundBegin() { Op = Operator::OP_Round; }
    std::int16_t r = 0;
    ProVec2 w;
    std::int16_t s = 0;
};

}  // namespace Zt::Protobuf
