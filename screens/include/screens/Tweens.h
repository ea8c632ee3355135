// Small looks of the screens: a blinking picture and a fade of a whole group that catches touches only while
// it is visible.
#pragma once

#include <functional>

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

class TweenCanvasAlpha : public engine::Component {
  public:
    float from = 1, to = 1;
    // Maps the run's share (0 to 1) to the blend; straight by default.
    std::function<float(float)> animationCurve = [](float t) { return t; };
    float during = 0;
    float delay = 0;
    bool playOnAwake = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool mDoUpdate = false;
    bool mReverse = false;
    float mLastUpdateTime = 0;

    void Awake() override;
    void Update() override;
    void Play();
    void PlayReverse();

  private:
    void SetAlpha(float a);
};

// Scales its object from `from` to `to` (or back) over `during` seconds of real time, after `delay`.
class TweenScale : public engine::Component {
  public:
    engine::Vector3 from{1, 1, 1}, to{1, 1, 1};
    float during = 0;
    bool playOnAwake = false;
    float delay = 0;
    bool mDoUpdate = false;
    bool mReverse = false;
    float mLastUpdateTime = 0;

    void Awake() override;
    void Update() override;
    void Play();
    void PlayReverse();
};

}  // namespace morlen
