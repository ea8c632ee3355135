// A recorded touch move in half precision, with its point form.
#pragma once

#include <cstdint>

#include "config/records/ProRecord.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

struct ProVec2_Half {
    std::uint16_t x = 0, y = 0;
};

class ProTMove_Half : public ProRecord {
  public:
    ProTMove_Half() { Op = Operator::OP_TOUCH; }
    std::uint16_t t = 0;
    Array<ProVec2_Half> m;
};

}  // namespace Zt::Protobuf
