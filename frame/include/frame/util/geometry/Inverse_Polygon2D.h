// The aim area mirrored for the left hand.
#pragma once

#include "frame/util/geometry/Polygon2D.h"

namespace Zt::Util {

class Inverse_Polygon2D : public Polygon2D {
  public:
    using Polygon2D::Polygon2D;

    // The same vertices, in the same order, with x negated.
    static Inverse_Polygon2D create(const std::vector<engine::Vector2>& vertices) {
        std::vector<engine::Vector2> mirrored;
        mirrored.reserve(vertices.size());
        for (const auto& v : vertices) mirrored.push_back({-v.x, v.y});
        return Inverse_Polygon2D(std::move(mirrored));
    }
};

}  // namespace Zt::Util
