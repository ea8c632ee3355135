// The asset-bundle manifest: bundle names with their MD5 digests.
#pragma once

#include <memory>

#include "config/records/Enums.h"
#include "config/records/ProtoObject.h"

namespace Zt::Protobuf {

class ProABManifest : public ProtoObject {
  public:
    ABOperator Op = ABOperator::OP_MD5;
};

class ProAB_Item : public ProABManifest {
  public:
    ProAB_Item() { Op = ABOperator::OP_MD5; }
    NullableString name, md5;
};

class ProManifestFamily : public ProABManifest {
  public:
    Array<std::shared_ptr<ProAB_Item>> F;

    void newContainer(int capacity);
    // Ignores null and anything that is not an item.
    void addElement(std::shared_ptr<ProABManifest> one);

  private:
    int idx = 0;
};

}  // namespace Zt::Protobuf
