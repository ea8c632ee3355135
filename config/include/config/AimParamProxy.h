// Aim parameters by id (JSON lines).
#pragma once

#include "config/AimConfigData.h"
#include "config/KVConfigBase.h"

namespace Zt::Data {

class AimParamProxy : public KVConfigBase<int, AimConfigData> {
  public:
    std::string configFileName() const override { return "AimParam.cfg"; }
    const char* proxyName() const override { return "AimParamProxy"; }
};

}  // namespace Zt::Data
