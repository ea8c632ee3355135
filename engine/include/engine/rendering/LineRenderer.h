/*
 * Holds the points, widths and colours of a line for reading back. Points are replaced as a whole
 * through SetPositions, or the list is first sized with setPositionCount and then filled by index
 * with SetPosition. The start and end colours have no fields of their own: they are the gradient
 * evaluated at times 0 and 1, so a new gradient changes both.
 */
#pragma once

#include <vector>

#include "engine/rendering/Gradient.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count is taken as 0, because -1 cast to size_t would ask for an enormous list.
    // Existing points keep their place: going from 2 to 5 adds three at the end, and going back
    // drops those three.
    void setPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
    // Out-of-range indices: a log line, nothing changes (zero is read).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void setWidthMultiplier(float m) { widthMultiplier_ = m; }
    const Gradient& colorGradient() const { return gradient_; }
    void setColorGradient(Gradient g) { gradient_ = std::move(g); }
    Color startColor() const { return gradient_.Evaluate(0); }
    Color endColor() const { return gradient_.Evaluate(1); }
    void setStartColor(Color c);
    void setEndColor(Color c);
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

  private:
    // A new line already has two points, one unit apart along z, so positionCount() starts at 2.
    std::vector<Vector3> positions_{{0, 0, 0}, {0, 0, 1}};
    float startWidth_ = 1, endWidth_ = 1, widthMultiplier_ = 1;
    Gradient gradient_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

}  // namespace engine
