/*
 * Converts EngineCfg to and from JSON with the from_json and to_json pair that nlohmann::json
 * finds by argument-dependent lookup. Both spell out the same keys, which must stay in step for a
 * written configuration to read back.
 */
#include "config/EngineCfg.h"

namespace Zt::Data {

namespace {
// A missing key leaves out as it was, so the value already in the struct stays. A key that is
// present must convert to T, and a value of the wrong type throws.
template <class T>
void take(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end()) out = it->template get<T>();
}
}  // namespace

void from_json(const nlohmann::json& j, EngineCfg& c) {
    // find gives end() on a value that is not an object, so without this test a JSON array would
    // pass as a configuration with no keys set.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "Engine.cfg is not a JSON object", &j);
    take(j, "VersionCode", c.VersionCode);
    take(j, "VersionName", c.VersionName);
    take(j, "CfgVersionCode", c.CfgVersionCode);
    take(j, "ResVersionCode", c.ResVersionCode);
    take(j, "PlatformID", c.PlatformID);
    take(j, "HttpTimeOut", c.HttpTimeOut);
    take(j, "UserCenter", c.UserCenter);
    take(j, "Country", c.Country);
    take(j, "ResourceURL", c.ResourceURL);
    take(j, "InvalidJson", c.InvalidJson);
    take(j, "InvalidNetwork", c.InvalidNetwork);
    take(j, "FrameRate", c.FrameRate);
    take(j, "SavePowerFR", c.SavePowerFR);
    take(j, "ABTest", c.ABTest);
}

void to_json(nlohmann::json& j, const EngineCfg& c) {
    j = nlohmann::json{{"VersionCode", c.VersionCode},       {"VersionName", c.VersionName},
                       {"CfgVersionCode", c.CfgVersionCode}, {"ResVersionCode", c.ResVersionCode},
                       {"PlatformID", c.PlatformID},         {"HttpTimeOut", c.HttpTimeOut},
                       {"UserCenter", c.UserCenter},         {"Country", c.Country},
                       {"ResourceURL", c.ResourceURL},       {"InvalidJson", c.InvalidJson},
                       {"InvalidNetwork", c.InvalidNetwork}, {"FrameRate", c.FrameRate},
                       {"SavePowerFR", c.SavePowerFR},       {"ABTest", c.ABTest}};
}

}  // namespace Zt::Data
