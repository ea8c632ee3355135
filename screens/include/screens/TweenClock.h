#pragma once

#include <optional>

#include "engine/Component.h"

namespace morlen {

// The clock the tweens (TweenCanvasAlpha, TweenScale) share: a run of `during` seconds of real time that Play
// starts forwards and PlayReverse backwards; `delay` holds the first run only.
class TweenClock : public engine::Component {
  public:
    float during = 0;
    float delay = 0;
    bool playOnAwake = false;
    bool mDoUpdate = false;
    bool mReverse = false;
    float mLastUpdateTime = 0;

    void Play();
    void PlayReverse();

  protected:
    // The seconds the run has gone; none while it is stopped or still in its delay.
    std::optional<float> Elapsed();
};

}  // namespace morlen
