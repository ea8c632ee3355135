/*
 * Eases from minradio to maxradio along a cubic S-curve that reaches its end at clamp * radius.
 */
#include "shooting/InOutCubicAiming.h"

#include "engine/Math.h"

float InOutCubicAiming::getRadio(float minradio, float maxradio, float clamp, float radius,
                                 float distance) const {
    float x = engine::Mathf::Clamp01(distance / (clamp * radius));
    float v = 2 * x;
    float change = maxradio - minradio;
    // For a range of 0 to 1, x of 0.25 gives 0.0625 here; 0.75 takes the lower branch and gives
    // 0.9375.
    if (v < 1) return minradio + change * 0.5f * v * v * v;
    float w = v - 2;
    return minradio + change * 0.5f * (w * w * w + 2);
}
