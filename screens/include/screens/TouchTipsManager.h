#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {

// The hint that a touch was too high on the shooting screen: blinks four times, then hides. An interrupt
// cuts it short and then runs the quit it was given.
class TouchTipsManager : public engine::Component {
  public:
    static constexpr int TipTextId = 3;
    static constexpr float Phase = 0.5f;
    static constexpr int Blinks = 4;
    engine::Ref<engine::RectTransform> touchTipsRect;
    engine::Ref<engine::Text> txtTips;
    bool bInterrupt = false;
    std::function<void()> doQuitWork;
    float screenHeight = -1;

    bool isAnimated() const { return isAnimated_; }
    void tryShowTips(engine::Vector2 screenPosition);
    void interrupt() { bInterrupt = true; }

  private:
    engine::Routine Blink(float phase);
    void SetAlpha(float a);
    engine::GameObject* Tips();
    bool isAnimated_ = false;
    engine::RoutineHandle blink_;
};

}  // namespace screens
