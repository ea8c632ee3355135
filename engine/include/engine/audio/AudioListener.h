#pragma once

#include "engine/Component.h"

namespace engine {

// The ears of the scene; the volume is global.
class AudioListener : public Component {
  public:
    static float volume();
    static void setVolume(float v);
    static bool pause();
    static void setPause(bool on);
};

}  // namespace engine
