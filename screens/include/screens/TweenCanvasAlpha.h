#pragma once

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "screens/TweenClock.h"

namespace morlen {

// A fade of a whole group that catches touches only while it is visible.
class TweenCanvasAlpha : public TweenClock {
  public:
    float from = 1, to = 1;
    // Maps the run's share (0 to 1) to the blend; straight by default.
    std::function<float(float)> animationCurve = [](float t) { return t; };
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;
    void Update() override;

  private:
    void SetAlpha(float a);
};

}  // namespace morlen
