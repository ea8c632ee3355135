// Base of the asset-bundle manifest records: bundle names with their MD5 digests.
#pragma once

#include <cstdint>

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

enum class ABOperator : std::uint8_t { OP_MD5 = 0 };

template <>
struct EnumInfo<ABOperator> {
    static constexpr const char* name = "ABOperator";
    static constexpr bool valid(int v) { return v == 0; }
};

class ProABManifest : public ProtoObject {
  public:
    ABOperator Op = ABOperator::OP_MD5;
};

}  // namespace Zt::Protobuf
