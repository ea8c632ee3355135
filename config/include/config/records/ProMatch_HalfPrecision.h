// A recorded match in half precision: its records, touch moves and button presses.
#pragma once

#include <memory>

#include "config/records/ProBtnRec.h"
#include "config/records/ProRecord.h"
#include "config/records/ProTMove_Half.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProMatch_HalfPrecision : public ProRecord {
  public:
    ProMatch_HalfPrecision() { Op = Operator::OP_Match; }
    Array<std::shared_ptr<ProRecord>> rec;
    Array<std::shared_ptr<ProTMove_Half>> trec;
    Array<std::shared_ptr<ProBtnRec>> brec;
};

}  // namespace Zt::Protobuf
