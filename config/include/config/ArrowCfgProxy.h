// The table of arrows, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProArrowCfg.h"

namespace Zt::Data {

class ArrowCfgProxy : public KVProtoBase<Protobuf::ProArrowCfg, Protobuf::ProArrowCfgFamilly> {
  public:
    std::string configFileName() const override { return "Arrow.cfg"; }
    const char* proxyName() const override { return "ArrowCfgProxy"; }
};

}  // namespace Zt::Data
