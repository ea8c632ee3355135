// Sound calls for animation events and widgets.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/animation/AnimationEvent.h"

class AudioPlayer : public engine::Component, public engine::AnimationEventReceiver {
  public:
    // Animation events name these operations; their text parameter is the clip name.
    AudioPlayer();

    void PlaySoundfxOnce(const std::string& name);
    void PlaySoundfxLoop(const std::string& name);
    void PlayBGM();
};
