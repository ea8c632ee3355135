// Where the writable copy of the packed data lies: the device's persistent root folder (the frame's one
// source of it, frame::crypto::DevicePaths).
#pragma once

#include <string>

namespace Zt::Data {

class ConfigRoot {
  public:
    static std::string PersistRootPath();
    static std::string StreamingPath();
};

}  // namespace Zt::Data
