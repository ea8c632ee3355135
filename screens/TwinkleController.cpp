/*
 * Makes an image twinkle by stepping its alpha between 1 and 0 in an endless coroutine. The loop
 * lives from enable to disable, and its handle is cleared on disable so that the next enable
 * starts afresh at full alpha.
 */
#include "screens/TwinkleController.h"

#include <algorithm>

#include "engine/ComponentTypes.h"

namespace screens {

void TwinkleController::Awake() {
    twinkleImage = GetComponent<engine::Image>();
}

void TwinkleController::OnEnable() {
    if (loop_) StopCoroutine(loop_);
    loop_ = StartCoroutine(Blink());
}

void TwinkleController::OnDisable() {
    if (loop_) StopCoroutine(loop_);
    loop_ = {};
}

engine::Routine TwinkleController::Blink() {
    float alpha = 1;
    float step = -0.1f;
    for (;;) {
        if (twinkleImage) twinkleImage->setColor({1, 1, 1, alpha});
        // A speed of none or below would never wait: the blink then keeps its slowest pace.
        co_yield engine::WaitForSeconds{twinkleSpeed > 0 ? 0.1f / twinkleSpeed : 0.1f};
        alpha += step;
        if (alpha <= 0 || alpha >= 1) {
            // Clamping before the turn puts the next step back inside the range. At a speed of 2,
            // each step waits 0.05 seconds.
            alpha = engine::Mathf::Clamp01(alpha);
            step = -step;
        }
    }
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(TwinkleController) {
    engine::ComponentTypes::Define<screens::TwinkleController>("TwinkleController")
        .Base<engine::Component>()
        .Field("twinkleSpeed", &screens::TwinkleController::twinkleSpeed);
}
