// Missing meshes and shaders to restore, by target name (JSON lines).
#pragma once

#include "config/KVConfigBase.h"
#include "config/Target_Missing_Config.h"

namespace Zt::Data {

class TargetMissingProxy : public KVConfigBase<std::string, Target_Missing_Config> {
  public:
    std::string configFileName() const override { return "TargetMissing.cfg"; }
    const char* proxyName() const override { return "TargetMissingProxy"; }
};

}  // namespace Zt::Data
