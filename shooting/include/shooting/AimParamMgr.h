#pragma once

#include <map>
#include <memory>

#include "shooting/IAiming.h"

enum class AimParamType { Linear = 0, InOutCubic = 1 };

class AimParamMgr {
  public:
    // Made on first request and kept.
    static IAiming& getParam(AimParamType type);

  private:
    static std::map<AimParamType, std::unique_ptr<IAiming>>& params();
};
