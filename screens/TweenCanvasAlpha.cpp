/*
 * Fades a canvas group between two alpha values over time. Awake finds or adds the group and sets
 * the starting alpha, and Update then moves it along the curve until the time is up. Both go
 * through SetAlpha, which keeps touch blocking in line with visibility.
 */
#include "screens/TweenCanvasAlpha.h"

#include <algorithm>

#include "engine/ComponentTypes.h"

namespace morlen {

void TweenCanvasAlpha::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    SetAlpha(from);
    if (playOnAwake) Play();
}

void TweenCanvasAlpha::Update() {
    std::optional<float> e = Elapsed();
    if (!e) return;
    if (*e < during) {
        // A duration of 0 never gets here, so there is no division by zero. With 0.5 s of 2 s
        // elapsed, the share is 0.25, or 0.75 in reverse.
        float share = *e / during;
        SetAlpha(engine::Mathf::Lerp(from, to, animationCurve(mReverse ? 1 - share : share)));
        return;
    }
    // Sets the exact end point, since the last frame rarely falls on the full duration.
    SetAlpha(engine::Mathf::Lerp(from, to, animationCurve(mReverse ? 0.0f : 1.0f)));
    mDoUpdate = false;
}

void TweenCanvasAlpha::SetAlpha(float a) {
    if (!canvasGroup) return;
    canvasGroup->alpha = a;
    // An invisible group lets touches through to what lies under it.
    canvasGroup->blocksRaycasts = a != 0;
}

}  // namespace morlen

ENGINE_COMPONENT_TYPES(TweenCanvasAlpha) {
    using morlen::TweenCanvasAlpha;
    engine::ComponentTypes::Define<TweenCanvasAlpha>("TweenCanvasAlpha")
        .Base<engine::Component>()
        .Field("from", &TweenCanvasAlpha::from)
        .Field("to", &TweenCanvasAlpha::to)
        .Field("during", &TweenCanvasAlpha::during)
        .Field("delay", &TweenCanvasAlpha::delay)
        .Field("playOnAwake", &TweenCanvasAlpha::playOnAwake)
        .Field("canvasGroup", &TweenCanvasAlpha::canvasGroup);
}
