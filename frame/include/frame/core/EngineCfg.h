// The engine configuration "Engine.cfg": what the core and the boot read of it. Reading the file lives with
// the configuration tables (config/EngineCfgReader.h).
#pragma once

#include <string>

#include "frame/core/BaseData.h"

namespace Zt::Data {

struct EngineCfg : public BaseData {
    int VersionCode = 0;
    std::string VersionName;
    int CfgVersionCode = 0;
    int ResVersionCode = 0;
    int PlatformID = 0;
    int HttpTimeOut = 0;
    std::string UserCenter;
    std::string Country;
    std::string ResourceURL;
    std::string InvalidJson;
    std::string InvalidNetwork;
    int FrameRate = 0;
    int SavePowerFR = 0;
    int ABTest = 0;  // number of test variants
};

}  // namespace Zt::Data
