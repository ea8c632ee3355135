// Easing curves for scripted motion. Each takes (variation, elapsed, delay, offset) and runs from offset at
// the start to offset + variation once elapsed reaches delay; progress is clamped, so later times stay at the
// end.
#pragma once

namespace morlen {

class Ease {
  public:
    // elapsed / delay within [0, 1]; a zero-length motion is already at its end.
    static float CalcProgress(float elapsed, float delay);
    // elapsed / (delay / 2) within [0, 2], for the curves made of two halves.
    static float CalcProgressInHalf(float elapsed, float delay);

    static float Linear(float variation, float elapsed, float delay, float offset);
    static float Swing(float variation, float elapsed, float delay, float offset);
    static float QuadIn(float variation, float elapsed, float delay, float offset);
    static float QuadOut(float variation, float elapsed, float delay, float offset);
    static float QuadInOut(float variation, float elapsed, float delay, float offset);
    static float QuadOutIn(float variation, float elapsed, float delay, float offset);
    static float CubicIn(float variation, float elapsed, float delay, float offset);
    static float CubicOut(float variation, float elapsed, float delay, float offset);
    static float CubicInOut(float variation, float elapsed, float delay, float offset);
    static float CubicOutIn(float variation, float elapsed, float delay, float offset);
    static float QuartIn(float variation, float elapsed, float delay, float offset);
    static float QuartOut(float variation, float elapsed, float delay, float offset);
    static float QuartInOut(float variation, float elapsed, float delay, float offset);
    static float QuartOutIn(float variation, float elapsed, float delay, float offset);
    static float QuintIn(float variation, float elapsed, float delay, float offset);
    static float QuintOut(float variation, float elapsed, float delay, float offset);
    static float QuintInOut(float variation, float elapsed, float delay, float offset);
    static float QuintOutIn(float variation, float elapsed, float delay, float offset);
    static float SineIn(float variation, float elapsed, float delay, float offset);
    static float SineOut(float variation, float elapsed, float delay, float offset);
    static float SineInOut(float variation, float elapsed, float delay, float offset);
    static float SineOutIn(float variation, float elapsed, float delay, float offset);
    static float ExpoIn(float variation, float elapsed, float delay, float offset);
    static float ExpoOut(float variation, float elapsed, float delay, float offset);
    static float ExpoInOut(float variation, float elapsed, float delay, float offset);
    static float ExpoOutIn(float variation, float elapsed, float delay, float offset);
    static float CircIn(float variation, float elapsed, float delay, float offset);
    static float CircOut(float variation, float elapsed, float delay, float offset);
    static float CircInOut(float variation, float elapsed, float delay, float offset);
    static float CircOutIn(float variation, float elapsed, float delay, float offset);
};

}  // namespace morlen
