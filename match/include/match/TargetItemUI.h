// One target's part of the range match's HUD: its edge marker while the target is not yet in view, and its
// sign sliding along the track while the target's motion runs (when it reaches the end the target counts as
// gone).
#pragma once

#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TargetManager;
class TargetObject;
class TargetStateContrlUI;

class TargetItemUI : public engine::Component {
  public:
    static constexpr const char* Path = "Unpack/EnterArrow";
    engine::Ref<TargetStateContrlUI> targetUI;
    TargetObject* targetObj = nullptr;
    engine::Transform* targetTrans = nullptr;
    bool isEnable = false, isPlaying = false;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::GameObject> signSlider;
    engine::Ref<engine::Text> sequenceTxt;
    engine::Camera* uiCamera = nullptr;
    float width = 1080, hight = 1920;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Tracking and the number come on `delay` seconds from now.
    void OnTargetActive(float delay, TargetObject* obj);
    // The sign slides to `endX` over the target's motion, starting `delay` seconds from now.
    void OnPlayAni(float delay, float endX, TargetObject* obj);
    void SetSignSliderSpeed(float endX, float seconds);
    // The target is gone: its sign leaves and the count goes down, once.
    void OnTargetDestroy();
    void OnPause(bool isPause);
    // The match is over: the marker hides and its sign stops.
    void Stop();
    // The edge the marker shows on: -1 left, 1 right, 0 none (in view, or not tracking).
    int edge() const { return edge_; }

    // The seconds of the target's motion at its speed; 0 when it has none.
    float MotionSeconds() const;

  private:
    engine::Tween ltdDelay, ltdContrl, activate_;
    bool gone_ = false;
    int edge_ = 0;
};
