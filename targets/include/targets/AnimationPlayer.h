// The base of the animated target objects, and the exploding fruit among them.
#pragma once

#include "engine/Component.h"

class AnimationPlayer : public engine::Component {
  public:
    virtual void StopAnimation() { paused = false; }
    virtual void PauseAnimation() { paused = true; }
    bool IsAnimPause() const { return paused; }

  protected:
    bool paused = false;
};

// A fruit that flies apart when shot.
class ExplodingFruit : public AnimationPlayer {};
