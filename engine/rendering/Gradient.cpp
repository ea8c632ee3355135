/*
 * Evaluates a colour gradient from separately timed colour and alpha keys, which SetKeys sorts
 * because Blend scans them in time order.
 */
#include "engine/rendering/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Stable, so keys with equal times keep the caller's order and can form a hard step.
    std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {
template <class K, class V, class Get>
V Blend(const std::vector<K>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // Between keys at 0.2 and 0.6, a t of 0.3 gives f = 0.25. Times outside the keys take
            // the nearest end key.
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) * (1.0f - f) + get(keys[i]) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    Color c = Blend(colors_, t, Color::white(), [](const GradientColorKey& k) { return k.color; });
    // Replaces the alpha blended from the colour keys.
    c.a = Blend(alphas_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
