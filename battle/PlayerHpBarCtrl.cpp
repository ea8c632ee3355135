/*
 * Shows one hp value on two sliders: playerHpSlider jumps to it at once, while interiorSlider
 * follows from what it shows now, one step for each OnValueChange call.
 */
#include "battle/PlayerHpBarCtrl.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Slider.h"

void PlayerHpBarCtrl::SetPlayerHp(float curHp) {
    _isLerping = true;
    _timeStartedLerping = engine::Time::realtimeSinceStartup();
    fromValue = interiorSlider ? interiorSlider->value() : 0;
    // Hp counts out of 100, so 75 hp sets the slider to 0.75.
    toValue = curHp / 100;
    if (playerHpSlider) playerHpSlider->setValue(curHp / 100);
}

void PlayerHpBarCtrl::OnValueChange() {
    if (!_isLerping) return;
    // The factor 2 ends the move in half of timeTakenDuringLerp: with 1 s set, t reaches 1 after
    // 0.5 s.
    float t = (engine::Time::realtimeSinceStartup() - _timeStartedLerping) * 2 / timeTakenDuringLerp;
    if (interiorSlider)
        interiorSlider->setValue(engine::Mathf::Lerp(fromValue, toValue, std::clamp(t, 0.0f, 1.0f)));
    if (t >= 1) _isLerping = false;
}

ENGINE_COMPONENT_TYPES(PlayerHpBarCtrl) {
    engine::ComponentTypes::Define<PlayerHpBarCtrl>("PlayerHpBarCtrl")
        .Base<engine::Component>()
        .Field("playerHpSlider", &PlayerHpBarCtrl::playerHpSlider)
        .Field("interiorSlider", &PlayerHpBarCtrl::interiorSlider)
        .Field("timeTakenDuringLerp", &PlayerHpBarCtrl::timeTakenDuringLerp);
}
