// The table of bows, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProBowCfg.h"

namespace Zt::Data {

class BowCfgProxy : public KVProtoBase<Protobuf::ProBowCfg, Protobuf::ProBowFamilly> {
  public:
    std::string configFileName() const override { return "Bow.cfg"; }
    const char* proxyName() const override { return "BowCfgProxy"; }
};

}  // namespace Zt::Data
