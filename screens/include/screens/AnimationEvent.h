#pragma once

#include "engine/Component.h"
#include "engine/animation/AnimationEvent.h"

namespace screens {

// The reward box clip's event relay.
class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
  public:
    AnimationEvent();
    void OnOpenRewardBox();
};

}  // namespace screens
