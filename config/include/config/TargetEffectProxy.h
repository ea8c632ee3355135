// The table of target effects, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProTargetEffectCfg.h"

namespace Zt::Data {

class TargetEffectProxy : public KVProtoBase<Protobuf::ProTargetEffectCfg, Protobuf::ProTargetEffectFamily> {
  public:
    std::string configFileName() const override { return "TargetEffectData.cfg"; }
    const char* proxyName() const override { return "TargetEffectProxy"; }
};

}  // namespace Zt::Data
