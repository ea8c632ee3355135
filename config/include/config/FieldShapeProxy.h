// The table of field scene shapes, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProFieldShapeDataCfg.h"

namespace Zt::Data {

class FieldShapeProxy : public KVProtoBase<Protobuf::ProFieldShapeDataCfg, Protobuf::ProFieldShapeFamliy> {
  public:
    std::string configFileName() const override { return "FieldShapeData.cfg"; }
    const char* proxyName() const override { return "FieldShapeProxy"; }
};

}  // namespace Zt::Data
