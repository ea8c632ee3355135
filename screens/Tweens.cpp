/*
 * Drives three small effects: an image whose alpha steps up and down in a coroutine, a canvas
 * group that fades, and an object that scales. The fade and the scale share TweenClock, which
 * holds the start stamp, the delay, the direction and the running flag. Their Awake applies the
 * first value and may start the clock; their Update then asks Elapsed each frame and drops the
 * flag once the duration is over.
 */
#include "screens/Tweens.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace screens {

void TwinkleController::Awake() {
    twinkleImage = GetComponent<engine::Image>();
}

void TwinkleController::OnEnable() {
    // A loop still held is stopped first, so two loops never step the same image.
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
            // An overshoot is pulled back to the bound before turning. Left at -0.1, the next step
            // might not get above zero, and the direction would flip again.
            alpha = engine::Mathf::Clamp01(alpha);
            step = -step;
        }
    }
}

}  // namespace screens

namespace morlen {

void TweenClock::Play() {
    mReverse = false;
    mDoUpdate = true;
    mLastUpdateTime = engine::Time::realtimeSinceStartup();
}

void TweenClock::PlayReverse() {
    // Play clears the reverse flag, so the flag can only be set after it.
    Play();
    mReverse = true;
}

std::optional<float> TweenClock::Elapsed() {
    // A duration of zero or less gives no time at all, which also keeps the division by it in the
    // fade from running.
    if (!mDoUpdate || during <= 0) return std::nullopt;
    float now = engine::Time::realtimeSinceStartup();
    if (delay > 0) {
        if (now - mLastUpdateTime < delay) return std::nullopt;
        mLastUpdateTime = now;
        // The delay is used up here: a later Play on the same component starts without it.
        delay = 0;
    }
    return now - mLastUpdateTime;
}

void TweenCanvasAlpha::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // A group is added when the object has none, so that SetAlpha below has something to write to.
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    SetAlpha(from);
    if (playOnAwake) Play();
}

void TweenCanvasAlpha::Update() {
    std::optional<float> e = Elapsed();
    if (!e) return;
    if (*e < during) {
        float share = *e / during;
        // Reversing mirrors the share before the curve is applied. With a duration of 2 and 0.5
        // elapsed the share is 0.25 forwards and 0.75 in reverse, while from and to keep their
        // places.
        SetAlpha(engine::Mathf::Lerp(from, to, animationCurve(mReverse ? 1 - share : share)));
        return;
    }
    // A frame seldom lands exactly on the duration, so the end of the curve is applied once before
    // the updates stop.
    SetAlpha(engine::Mathf::Lerp(from, to, animationCurve(mReverse ? 0.0f : 1.0f)));
    mDoUpdate = false;
}

void TweenCanvasAlpha::SetAlpha(float a) {
    if (!canvasGroup) return;
    canvasGroup->alpha = a;
    // An invisible group lets touches through to what lies under it.
    canvasGroup->blocksRaycasts = a != 0;
}

void TweenScale::Awake() {
    transform().setLocalScale(from);
    if (playOnAwake) Play();
}

void TweenScale::Update() {
    std::optional<float> e = Elapsed();
    if (!e) return;
    // Asked again every frame: the latest ask replaces the one before.
    engine::Tweens::Kill(&transform());
    engine::Tweens::Scale(transform(), mReverse ? from : to, during).SetUpdate(true);
    if (*e > during) mDoUpdate = false;
}

}  // namespace morlen

ENGINE_COMPONENT_TYPES(Tweens) {
    engine::ComponentTypes::Define<screens::TwinkleController>("TwinkleController")
        .Base<engine::Component>()
        .Field("twinkleSpeed", &screens::TwinkleController::twinkleSpeed);
    using morlen::TweenCanvasAlpha;
    engine::ComponentTypes::Define<TweenCanvasAlpha>("TweenCanvasAlpha")
        .Base<engine::Component>()
        .Field("from", &TweenCanvasAlpha::from)
        .Field("to", &TweenCanvasAlpha::to)
        .Field("during", &TweenCanvasAlpha::during)
        .Field("delay", &TweenCanvasAlpha::delay)
        .Field("playOnAwake", &TweenCanvasAlpha::playOnAwake)
        .Field("canvasGroup", &TweenCanvasAlpha::canvasGroup);
    using morlen::TweenScale;
    engine::ComponentTypes::Define<TweenScale>("TweenScale")
        .Base<engine::Component>()
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to)
        .Field("during", &TweenScale::during)
        .Field("delay", &TweenScale::delay)
        .Field("playOnAwake", &TweenScale::playOnAwake);
}
