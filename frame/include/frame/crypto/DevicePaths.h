// Where the per-install files lie: the device's persistent root folder, the one source of it for every layer.
// The host's FrameHooks::persistRoot gives it (the platform's device information); until then it is the
// engine's persistent data folder.
#pragma once

#include <string>

namespace frame::crypto {

struct DevicePaths {
    static std::string PersistRoot();
    // Takes a file name ("salt.bin", "id.bin") and gives its full path; touches no file.
    static std::string PersisitFullPath(const std::string& fileName);
};

}  // namespace frame::crypto
