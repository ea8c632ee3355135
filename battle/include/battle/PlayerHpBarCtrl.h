// The player's health bar on the battle's match screen.
#pragma once

#include "engine/Component.h"

namespace engine {
class Slider;
}  // namespace engine

class PlayerHpBarCtrl : public engine::Component {
  public:
    engine::Slider* playerHpSlider = nullptr;
    engine::Slider* interiorSlider = nullptr;
    float timeTakenDuringLerp = 1;
    float _timeStartedLerping = 0;
    bool _isLerping = false;
    float fromValue = 0, toValue = 0;

    // HP on a scale of 100; the outer bar jumps, the inner one slides on real time.
    void SetPlayerHp(float curHp);
    void Update() override { OnValueChange(); }
    void OnValueChange();
};
