// The asset-bundle manifest: its bundle items in one array.
#pragma once

#include <memory>

#include "config/records/ProABManifest.h"
#include "config/records/ProAB_Item.h"

namespace Zt::Protobuf {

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
