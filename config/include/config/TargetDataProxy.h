// The table of targets, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProTargetDataCfg.h"

namespace Zt::Data {

class TargetDataProxy : public KVProtoBase<Protobuf::ProTargetDataCfg, Protobuf::ProTargetDataFamily> {
  public:
    std::string configFileName() const override { return "TargetData.cfg"; }
    const char* proxyName() const override { return "TargetDataProxy"; }
};

}  // namespace Zt::Data
