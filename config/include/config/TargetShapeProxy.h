// The table of target shapes, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProTargetShapeCfg.h"

namespace Zt::Data {

class TargetShapeProxy : public KVProtoBase<Protobuf::ProTargetShapeCfg, Protobuf::ProTargetShapeFamily> {
  public:
    std::string configFileName() const override { return "TargetShapeData.cfg"; }
    const char* proxyName() const override { return "TargetShapeProxy"; }
};

}  // namespace Zt::Data
