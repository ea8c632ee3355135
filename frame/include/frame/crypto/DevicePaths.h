// Where the frame's per-install files lie. The device information service of the platform layer sets the
// hook; until then a file name is joined to the engine's persistent data folder.
#pragma once

#include <functional>
#include <string>

namespace frame::crypto {

struct DevicePaths {
    // Takes a file name ("salt.bin", "id.bin") and gives its full path; touches no file.
    static inline std::function<std::string(const std::string&)> persisitFullPath;
    static std::string PersisitFullPath(const std::string& fileName);
};

}  // namespace frame::crypto
