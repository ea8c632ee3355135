// A recorded match: its records, touch moves and button presses.
#pragma once

#include <cstdint>
#include <memory>

#include "config/records/ProBtnRec.h"
#include "config/records/ProRecord.h"
#include "config/records/ProTMove.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProMatch : public ProRecord {
  public:
    ProMatch() { Op = Operator::OP_Match; }
    Array<std::shared_ptr<ProRecord>> rec;
    Array<std::shared_ptr<ProTMove>> trec;
    Array<std::shared_ptr<ProBtnRec>> brec;
    std::int32_t fr = 0;
};

}  // namespace Zt::Protobuf
