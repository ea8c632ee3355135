// A 2D polygon area on an object (a UI hit area): points in the object's local plane.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PolygonCollider2D : public Component {
  public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> p) { points_ = std::move(p); }
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 o) { offset_ = o; }

    // Whether a world point (its x and y) lies inside the polygon, edges included. Fewer than three points
    // cover nothing.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The even-odd test on a plain polygon.
    static bool PointInPolygon(const std::vector<Vector2>& polygon, Vector2 p);

  private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    Vector2 offset_;
};

}  // namespace engine
