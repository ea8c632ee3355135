// The table of crosshairs, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProCrosshairCfg.h"

namespace Zt::Data {

class CrosshairCfgProxy : public KVProtoBase<Protobuf::ProCrosshairCfg, Protobuf::ProCrossFireFamilly> {
  public:
    std::string configFileName() const override { return "Crosshair.cfg"; }
    const char* proxyName() const override { return "CrosshairCfgProxy"; }
};

}  // namespace Zt::Data
