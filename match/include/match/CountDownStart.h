// The start countdown of a timed level with its "TIME'S UP" banner.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/ui/Text.h"

class CountDownStart : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static inline const std::string StartClip = "CountDownStartAni";
    static inline const std::string TimeOutClip = "TimeOutAni";

    CountDownStart();

    engine::Ref<engine::Animation> ani;
    engine::Ref<engine::GameObject> goTimeOut;
    engine::Ref<engine::Text> timeOut;

    void Start() override;
    void OnDestroy() override;
    // Plays the start clip after `delay`; the view starts its rounds after delay + GetAniLength().
    engine::Tween PlayCountDownAni(float delay);
    float GetAniLength() const;
    void PauseAni(bool isPause);
    // The banner, then `callBack` after the clip.
    void OnTimeOut(std::function<void()> callBack);
    void OnSettle();
    void PlaySound(int number);

  private:
    float ClipLength(const std::string& clip) const;
    engine::Tween start_, timeOut_;
    int beatsLeft_ = 0;
};
