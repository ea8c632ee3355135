// Gives the frame's sound service the sound table: the frame does not link the configuration.
#pragma once

#include <memory>

#include "config/SoundProxy.h"

namespace Zt::Data {

class DataCore;

class SoundTableHook {
  public:
    // Sound numbers resolve through this proxy from now on.
    static void Install(std::shared_ptr<SoundProxy> proxy);
    // The data core's local sound proxy; nothing when it has none.
    static void InstallFrom(const DataCore& core);
};

}  // namespace Zt::Data
