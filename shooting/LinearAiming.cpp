#include "shooting/LinearAiming.h"

#include "engine/Math.h"

float LinearAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                             float distance) const {
    float x = distance / radius;
    if (x < 1) return minradio;
    // With a clamp of 1 there is no slope: one radius or more gives 1.
    if (engine::Mathf::Approximately(clamp, 1.0f)) return 1.0f;
    if (x > clamp) return maxradio;
    return minradio + (x - 1) * (maxradio - minradio) / (clamp - 1);
}
