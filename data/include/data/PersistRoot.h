// The device's persistent root folder (DeviceInfo::PersistRootPath of the platform services, which set the
// provider at start-up); the engine's persistent data folder until then.
#pragma once

#include <functional>
#include <string>

namespace tarnix {

struct PersistRoot {
    static inline std::function<std::string()> provider;
    static std::string Path();
};

}  // namespace tarnix
