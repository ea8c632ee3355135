// The start of a recorded match: the equipment, the field and the seed.
#pragma once

#include <cstdint>

#include "config/records/ProRecord.h"

namespace Zt::Protobuf {

class ProMatchBegin : public ProRecord {
  public:
    ProMatchBegin() { Op = Operator::OP_Match; }
    std::int32_t aid = 0, bid = 0, cid = 0, arid = 0, fid = 0;
    // The seed of the match's random draws, so a replay draws the same; readers that predate it skip it.
    std::int32_t seed = 0;
};

}  // namespace Zt::Protobuf
