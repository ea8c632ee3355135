// The three-float vector the serializer knows by name only.
#pragma once

namespace Zt::Protobuf {

// Never stored.
struct ProVec3 {
    float x = 0, y = 0, z = 0;
};

}  // namespace Zt::Protobuf
