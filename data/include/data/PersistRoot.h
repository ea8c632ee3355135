// The device's persistent root folder, as the data model sees it: the frame's one source of it
// (frame::crypto::DevicePaths::PersistRoot).
#pragma once

#include <string>

namespace tarnix {

struct PersistRoot {
    static std::string Path();
};

}  // namespace tarnix
