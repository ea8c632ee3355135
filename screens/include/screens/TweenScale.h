#pragma once

#include "engine/Math.h"
#include "screens/TweenClock.h"

namespace morlen {

// Scales its object from `from` to `to` (or back) over `during` seconds of real time, after `delay`.
class TweenScale : public TweenClock {
  public:
    engine::Vector3 from{1, 1, 1}, to{1, 1, 1};

    void Awake() override;
    void Update() override;
};

}  // namespace morlen
