// A recorded touch: where it began, where it ended and how it moved.
#pragma once

#include <cstdint>

#include "config/records/ProRecord.h"
#include "config/records/ProVec2.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

struct ProTouchBegin {
    float t = 0;
    ProVec2 pos;
    bool ti = false;
};
struct ProTouchEnd {
    float t = 0;
    ProVec2 pos;
};
struct ProTouchMove {
    std::int32_t frameInv = 0;
    Array<ProVec2> v1, v2;
};

class ProTouch : public ProRecord {
  public:
    ProTouch() { Op = Operator::OP_TOUCH; }
    ProTouchBegin begin;
    ProTouchEnd end;
    ProTouchMove move;
};

}  // namespace Zt::Protobuf
