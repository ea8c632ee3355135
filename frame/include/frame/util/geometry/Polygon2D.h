// A 2D polygon with the even-odd point test (the aim area).
#pragma once

#include <vector>

#include "engine/Math.h"

namespace Zt::Util {

class Polygon2D {
  public:
    Polygon2D() = default;
    explicit Polygon2D(std::vector<engine::Vector2> vertices) : _verticles(std::move(vertices)) {}
    virtual ~Polygon2D() = default;

    const std::vector<engine::Vector2>& Vects() const { return _verticles; }
    void setVects(std::vector<engine::Vector2> v) { _verticles = std::move(v); }

    // Even-odd rule; a point on a horizontal edge's line counts once from each side, so a bottom edge is out.
    bool PointInPolygon(engine::Vector2 point) const {
        bool inside = false;
        const std::size_t n = _verticles.size();
        if (n == 0) return false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const engine::Vector2& vi = _verticles[i];
            const engine::Vector2& vj = _verticles[j];
            if (((point.y > vi.y && point.y <= vj.y) || (point.y > vj.y && point.y <= vi.y)) &&
                vi.x + (point.y - vi.y) / (vj.y - vi.y) * (vj.x - vi.x) < point.x)
                inside = !inside;
        }
        return inside;
    }

  protected:
    std::vector<engine::Vector2> _verticles;
};

}  // namespace Zt::Util
