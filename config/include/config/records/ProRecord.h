// Base of the records of a recorded match: the envelope its sub-types are written in.
#pragma once

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProRecord : public ProtoObject {
  public:
    Operator Op = Operator::OP_TOUCH;
};

}  // namespace Zt::Protobuf
