// The engine configuration "Engine.cfg": one JSON object whose keys are the field names.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "config/UniqueBaseData.h"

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

// Keys left out keep their defaults; a key of the wrong type fails the whole read.
void from_json(const nlohmann::json& j, EngineCfg& c);
void to_json(nlohmann::json& j, const EngineCfg& c);

}  // namespace Zt::Data
