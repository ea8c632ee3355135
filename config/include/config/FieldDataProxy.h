// The table of fields, keyed by record id.
#pragma once

#include "config/KVProtoBase.h"
#include "config/records/ProFieldDataCfg.h"

namespace Zt::Data {

class FieldDataProxy : public KVProtoBase<Protobuf::ProFieldDataCfg, Protobuf::ProFieldDataFamliy> {
  public:
    std::string configFileName() const override { return "FieldData.cfg"; }
    const char* proxyName() const override { return "FieldDataProxy"; }
};

}  // namespace Zt::Data
