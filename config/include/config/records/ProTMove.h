// A recorded touch move: its time and the points it passed.
#pragma once

#include "config/records/ProRecord.h"
#include "config/records/ProVec2.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProTMove : public ProRecord {
  public:
    ProTMove() { Op = Operator::OP_TOUCH; }
    float t = 0;
    Array<ProVec2> m;
};

}  // namespace Zt::Protobuf
