// Missing animations to restore, by asset file name (JSON lines).
#pragma once

#include "config/KVConfigBase.h"
#include "config/Missing_Anim_Config.h"

namespace Zt::Data {

class TargetAnimMissingProxy : public KVConfigBase<std::string, Missing_Anim_Config> {
  public:
    std::string configFileName() const override { return "TargetAnimMissing.cfg"; }
    const char* proxyName() const override { return "TargetAnimMissingProxy"; }
};

}  // namespace Zt::Data
