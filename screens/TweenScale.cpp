/*
 * Scales an object from one size to another on the tween clock, and registers the component with
 * its editable fields. Awake sets the starting size before it may start playing, and Update does
 * nothing until Elapsed gives a time.
 */
#include "screens/TweenScale.h"

#include <algorithm>

#include "engine/ComponentTypes.h"
#include "engine/Tweens.h"

namespace morlen {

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
    // The final ask is not killed here, so it may run on after the updates stop.
    if (*e > during) mDoUpdate = false;
}

}  // namespace morlen

ENGINE_COMPONENT_TYPES(TweenScale) {
    using morlen::TweenScale;
    engine::ComponentTypes::Define<TweenScale>("TweenScale")
        .Base<engine::Component>()
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to)
        .Field("during", &TweenScale::during)
        .Field("delay", &TweenScale::delay)
        .Field("playOnAwake", &TweenScale::playOnAwake);
}
