/*
 * Stores a line's points with bounds-checked access and keeps its end colours in a gradient.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/ComponentTypes.h"
#include "engine/Debug.h"

namespace engine {

// Replaces an existing point only and never grows the line; a bad index is logged and ignored.
// GetPosition returns zero for one without logging.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds.");
        return;
    }
    positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[index];
}

void LineRenderer::setStartColor(Color c) {
    // Read before SetKeys replaces the gradient, or the other end would be lost.
    Color e = endColor();
    // Rebuilds the gradient with just two keys, at 0 and 1, so any keys in between are dropped.
    // Alpha needs its own keys because the gradient evaluates it separately.
    gradient_.SetKeys({{c, 0}, {e, 1}}, {{c.a, 0}, {e.a, 1}});
}

void LineRenderer::setEndColor(Color c) {
    Color s = startColor();
    gradient_.SetKeys({{s, 0}, {c, 1}}, {{s.a, 0}, {c.a, 1}});
}

}  // namespace engine

ENGINE_COMPONENT_TYPES(LineRenderer) {
    using namespace engine;
    ComponentTypes::Define<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Prop("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Prop("startWidth", &LineRenderer::startWidth, &LineRenderer::setStartWidth)
        .Prop("endWidth", &LineRenderer::endWidth, &LineRenderer::setEndWidth)
        .Prop("widthMultiplier", &LineRenderer::widthMultiplier, &LineRenderer::setWidthMultiplier)
        .Prop("startColor", &LineRenderer::startColor, &LineRenderer::setStartColor)
        .Prop("endColor", &LineRenderer::endColor, &LineRenderer::setEndColor)
        .Prop("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::setUseWorldSpace)
        .Prop("loop", &LineRenderer::loop, &LineRenderer::setLoop);
}
