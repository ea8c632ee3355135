// The two-float vector of the match records.
#pragma once

namespace Zt::Protobuf {

// Value structures: always written when they are fields.
struct ProVec2 {
    float x = 0, y = 0;
};

}  // namespace Zt::Protobuf
