// Where the writable copy of the packed data lies. Stand-in for the device paths of the platform-services
// subsystem: the host's persistent data folder unless a provider is set.
#pragma once

#include <functional>
#include <string>

namespace Zt::Data {

class ConfigRoot {
  public:
    static std::string PersistRootPath();
    static std::string StreamingPath();
    // Set once at start-up, before any table is read.
    static void setProvider(std::function<std::string()> persistRoot);
};

}  // namespace Zt::Data
