// One bundle of the asset-bundle manifest: its name and MD5 digest.
#pragma once

#include "config/records/ProABManifest.h"

namespace Zt::Protobuf {

class ProAB_Item : public ProABManifest {
  public:
    ProAB_Item() { Op = ABOperator::OP_MD5; }
    NullableString name, md5;
};

}  // namespace Zt::Protobuf
