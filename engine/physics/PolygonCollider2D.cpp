/*
 * Tests whether a world point lies in the polygon by moving it into local space, subtracting the
 * collider offset and counting edge crossings.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/Transform.h"

namespace engine {

bool PolygonCollider2D::PointInPolygon(const std::vector<Vector2>& poly, Vector2 p) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // On an edge counts as inside.
        Vector2 ab = b - a, ap = p - a;
        float cross = ab.x * ap.y - ab.y * ap.x;
        if (std::fabs(cross) <= 1e-6f * std::max(1.0f, ab.magnitude()) && Vector2::Dot(ap, ab) >= 0 &&
            Vector2::Dot(ap, ab) <= ab.sqrMagnitude())
            return true;
        // The uneven comparison counts a vertex level with p for just one of its two edges, and
        // also rules out a.y == b.y, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector3 wp{worldPoint.x, worldPoint.y, transform().position().z};
    Vector3 local = transform().InverseTransformPoint(wp);
    return PointInPolygon(points_, Vector2{local.x, local.y} - offset_);
}

}  // namespace engine
