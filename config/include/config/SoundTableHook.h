// The frame's sound table (FrameHooks::sound.soundTable) read from the configuration: the frame does not
// link the configuration.
#pragma once

#include <memory>
#include <optional>

#include "config/SoundProxy.h"
#include "frame/sound/SoundHooks.h"

namespace Zt::Data {

class DataCore;

class SoundTableHook {
  public:
    // Sound numbers resolve through this proxy.
    static Sound::SoundHooks::SoundTable TableOf(std::shared_ptr<SoundProxy> proxy);
    // Through the local sound proxy of the data core at the time of the call; nothing when it has none.
    static std::optional<Sound::SoundRecord> Find(const DataCore& core, int number);
};

}  // namespace Zt::Data
