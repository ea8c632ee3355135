/*
 * Computes easing curves: each returns the value at elapsed time e of a change of size v that
 * starts at o and lasts d. Time first goes through CalcProgress (0 to 1) or CalcProgressInHalf (0
 * to 2), so times outside the duration hold the value at the nearer end. The InOut and OutIn
 * curves, apart from SineInOut, join two half-height curves where the second range passes 1, about
 * o + v/2.
 */
#include "frame/util/Ease.h"

#include <cmath>

namespace morlen {

namespace {
constexpr float PI = 3.1415927f;
constexpr float HALF_PI = 1.5707964f;

// Single-precision results of the double-precision maths functions.
float Cos(float a) {
    return static_cast<float>(std::cos(static_cast<double>(a)));
}
float Sin(float a) {
    return static_cast<float>(std::sin(static_cast<double>(a)));
}
float Sqrt(float a) {
    return static_cast<float>(std::sqrt(static_cast<double>(a)));
}
float Pow2(float e) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(e)));
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

float Ease::CalcProgress(float elapsed, float delay) {
    float p = elapsed / delay;
    // 0/0 is NaN, which Clamp would let through because both its comparisons are false; a
    // zero-length ease at time 0 counts as finished. With delay 0 and elapsed 2 the quotient is
    // infinity and clamps to 1.
    if (std::isnan(p) && elapsed == 0.0f && delay == 0.0f) return 1.0f;
    return Clamp(p, 0.0f, 1.0f);
}

float Ease::CalcProgressInHalf(float elapsed, float delay) {
    // Counts in half durations: elapsed 3 of delay 4 gives 1.5, the middle of the second half.
    float q = elapsed / (delay * 0.5f);
    if (std::isnan(q) && elapsed == 0.0f && delay == 0.0f) return 2.0f;
    return Clamp(q, 0.0f, 2.0f);
}

float Ease::Linear(float v, float e, float d, float o) {
    return v * CalcProgress(e, d) + o;
}

float Ease::Swing(float v, float e, float d, float o) {
    return QuadOut(v, e, d, o);
}

float Ease::QuadIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v * p * p + o;
}

float Ease::QuadOut(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    // -p(p - 2) equals 1 - (1 - p)^2, so at p = 0.5 three quarters of v is already covered.
    return o - v * p * (p - 2.0f);
}

float Ease::QuadInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * q * q + o;
    // (q - 1)(q - 3) falls from 0 to -1 as q goes from 1 to 2. With v = 10, o = 0 and q = 1.5 this
    // is 5 + 3.75 = 8.75.
    return h + o - h * (q - 1.0f) * (q - 3.0f);
}

float Ease::QuadOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return o - h * q * (q - 2.0f);
    float r = q - 1.0f;
    return h + h * r * r + o;
}

float Ease::CubicIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v * p * p * p + o;
}

float Ease::CubicOut(float v, float e, float d, float o) {
    // r runs from -1 to 0, so r^3 + 1 rises from 0 to 1; p = 0.5 gives 0.875.
    float r = CalcProgress(e, d) - 1.0f;
    return v * (r * r * r + 1.0f) + o;
}

float Ease::CubicInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * q * q * q + o;
    // Shifting by 2 maps the second half onto -1 to 0, which lets it reuse the CubicOut shape. At
    // q = 1.5 the result is o + 1.875h.
    float r = q - 2.0f;
    return h + h * (r * r * r + 1.0f) + o;
}

float Ease::CubicOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    // One shift serves both halves: r is -1 to 0 for the Out part and 0 to 1 for the In part.
    float r = q - 1.0f;
    if (q < 1.0f) return h * (r * r * r + 1.0f) + o;
    return h + h * r * r * r + o;
}

float Ease::QuartIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v * p * p * p * p + o;
}

float Ease::QuartOut(float v, float e, float d, float o) {
    float r = CalcProgress(e, d) - 1.0f;
    // An even power of a negative r is positive, so the curve is 1 - r^4; the odd powers in
    // CubicOut and QuintOut need r^n + 1 instead. Keep the signs in step with the power when
    // changing one.
    return o - v * (r * r * r * r - 1.0f);
}

float Ease::QuartInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * q * q * q * q + o;
    float r = q - 2.0f;
    return h + o - h * (r * r * r * r - 1.0f);
}

float Ease::QuartOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    float r = q - 1.0f;
    if (q < 1.0f) return o - h * (r * r * r * r - 1.0f);
    return h + h * r * r * r * r + o;
}

float Ease::QuintIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v * p * p * p * p * p + o;
}

float Ease::QuintOut(float v, float e, float d, float o) {
    float r = CalcProgress(e, d) - 1.0f;
    return v * (r * r * r * r * r + 1.0f) + o;
}

float Ease::QuintInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * q * q * q * q * q + o;
    // Same shift as CubicInOut; the odd power keeps r^5 negative, so the + 1 below lifts it to 0
    // to 1.
    float r = q - 2.0f;
    return h + h * (r * r * r * r * r + 1.0f) + o;
}

float Ease::QuintOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    float r = q - 1.0f;
    if (q < 1.0f) return h * (r * r * r * r * r + 1.0f) + o;
    return h + h * r * r * r * r * r + o;
}

float Ease::SineIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v - v * Cos(p * PI / 2.0f) + o;
}

float Ease::SineOut(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    return v * Sin(p * PI / 2.0f) + o;
}

float Ease::SineInOut(float v, float e, float d, float o) {
    float p = CalcProgress(e, d), h = v * 0.5f;
    // (1 - cos(pi p)) / 2 is already an S over the whole duration, so no split at the middle is
    // needed.
    return o - h * (Cos(p * PI) - 1.0f);
}

float Ease::SineOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * Sin(q * HALF_PI) + o;
    // At q = 1 the cosine is 1 and one h cancels, leaving h + o, where the sine branch ends.
    return h + h - h * Cos((q - 1.0f) * HALF_PI) + o;
}

float Ease::ExpoIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    // The factor is 2^-10 at p = 0, so the curve starts at o + v/1024; it reaches o + v at p = 1.
    return v * Pow2(10.0f * (p - 1.0f)) + o;
}

float Ease::ExpoOut(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    // Mirror of ExpoIn: starts at o and ends at o + v * 1023/1024.
    return v * (1.0f - Pow2(-10.0f * p)) + o;
}

float Ease::ExpoInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * Pow2(10.0f * (q - 1.0f)) + o;
    return h + h * (1.0f - Pow2(-10.0f * (q - 1.0f))) + o;
}

float Ease::ExpoOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return h * (1.0f - Pow2(-10.0f * q)) + o;
    return h + h * Pow2(10.0f * (q - 2.0f)) + o;
}

float Ease::CircIn(float v, float e, float d, float o) {
    float p = CalcProgress(e, d);
    // Follows a quarter circle: p = 0.6 gives sqrt(0.64) = 0.8, so 0.2 of v. The clamp on p keeps
    // the root's argument from going negative.
    return o - v * (Sqrt(1.0f - p * p) - 1.0f);
}

float Ease::CircOut(float v, float e, float d, float o) {
    float r = CalcProgress(e, d) - 1.0f;
    return v * Sqrt(1.0f - r * r) + o;
}

float Ease::CircInOut(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    if (q < 1.0f) return o - h * (Sqrt(1.0f - q * q) - 1.0f);
    float r = q - 2.0f;
    return h + h * Sqrt(1.0f - r * r) + o;
}

float Ease::CircOutIn(float v, float e, float d, float o) {
    float q = CalcProgressInHalf(e, d), h = v * 0.5f;
    // r stays within -1 to 1 over both halves, so 1 - r * r is never below 0.
    float r = q - 1.0f;
    if (q < 1.0f) return h * Sqrt(1.0f - r * r) + o;
    return h + o - h * (Sqrt(1.0f - r * r) - 1.0f);
}

}  // namespace morlen
