/*
 * Hands out the one shared set of hooks and names those of three that are still empty; users test
 * a hook before calling it.
 */
#include "config/ConfigHooks.h"

namespace Zt::Data {

ConfigHooks& ConfigHooks::Get() {
    static ConfigHooks installed;
    return installed;
}

std::vector<std::string> ConfigHooks::Unfilled() const {
    std::vector<std::string> out;
    if (!deviceIdentifier) out.emplace_back("config.deviceIdentifier");
    if (!overwriteCfgRequested) out.emplace_back("config.overwriteCfgRequested");
    if (!sceneJump) out.emplace_back("config.sceneJump");
    return out;
}

}  // namespace Zt::Data
