// Small looks of the screens: a blinking picture and a fade of a whole group that catches touches only while
// it is visible.
#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace screens {

// Blinks its own image in steps of 0.1 alpha, down to 0 and back up to 1, while enabled.
class TwinkleController : public engine::Component {
  public:
    float twinkleSpeed = 1;
    engine::Ref<engine::Image> twinkleImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Blink();
    engine::RoutineHandle loop_;
};

}  // namespace screens

namespace morlen {

// The clock the tweens below share: a run of `during` seconds of real time that Play starts forwards and
// PlayReverse backwards; `delay` holds the first run only.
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

// Scales its object from `from` to `to` (or back) over `during` seconds of real time, after `delay`.
class TweenScale : public TweenClock {
  public:
    engine::Vector3 from{1, 1, 1}, to{1, 1, 1};

    void Awake() override;
    void Update() override;
};

}  // namespace morlen
