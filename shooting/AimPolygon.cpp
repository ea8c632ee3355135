/*
 * Decides whether a point counts as being over the aiming area, using two polygons for hysteresis:
 * a point has to enter the small one first and then counts as inside until it leaves the large
 * one. The constructor builds both right-hand shapes and derives the left-hand ones from them, and
 * OnHandLikeChanged selects the pair in use. inPolygon remembers its last answer, so its result
 * depends on the calls before it.
 */
#include "shooting/AimPolygon.h"

#include <cmath>
#include <vector>

#include "engine/Debug.h"
#include "frame/util/geometry/Inverse_Polygon2D.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Takes the points by value and scales that copy: with r 0.1 and factor 1.6 the point {0, 2 * r}
// becomes (0, 0.32).
std::vector<Vector2> Scaled(std::vector<Vector2> points, float factor) {
    for (auto& p : points) p = p * factor;
    return points;
}

}  // namespace

AimPolygon::AimPolygon(float r, Hand hand) {
    righthandPolygonIn = Zt::Util::Polygon2D(Scaled({{r, 0},
                                                     {0, 2 * r},
                                                     {-1.3f * r, 2.1f * r},
                                                     {-1.8f * r, 1.8f * r},
                                                     {-2.1f * r, r},
                                                     {-1.3f * r, 0},
                                                     {-0.4f * r, -0.5f * r},
                                                     {0, -0.6f * r}},
                                                    1.6f));
    righthandPolygonOut = Zt::Util::Polygon2D(Scaled({{2 * r, 0},
                                                      {1.5f * r, 1.5f * r},
                                                      {0, 2 * r},
                                                      {-1.3f * r, 2.1f * r},
                                                      {-1.8f * r, 1.8f * r},
                                                      {-2.1f * r, r},
                                                      {-2 * r, 0},
                                                      {-2.1f * r, -r},
                                                      {-1.8f * r, -1.8f * r},
                                                      {-1.3f * r, -2.1f * r},
                                                      {0, -2 * r},
                                                      {1.5f * r, -1.5f * r}},
                                                     2.6f));
    // The left-hand shapes read the vertices of the right-hand ones, so those must be built first.
    lefthandPolygonIn = Zt::Util::Inverse_Polygon2D::create(righthandPolygonIn.Vects());
    lefthandPolygonOut = Zt::Util::Inverse_Polygon2D::create(righthandPolygonOut.Vects());
    OnHandLikeChanged(hand);
}

// The pointers refer to members of this same object, so a plain member-wise copy would go on
// pointing into its source. The remembered status is left as it is when the hand changes.
void AimPolygon::OnHandLikeChanged(Hand hand) {
    bool right = hand == Hand::RightHand;
    mPolygonIn = right ? &righthandPolygonIn : &lefthandPolygonIn;
    mPolygonOut = right ? &righthandPolygonOut : &lefthandPolygonOut;
}

PolygonStatus AimPolygon::inPolygon(Vector2 pos) {
    // From None only the small polygon counts: a point between the two outlines stays None.
    if (status == PolygonStatus::None) {
        if (mPolygonIn->PointInPolygon(pos)) status = PolygonStatus::Enter_Small;
        return status;
    }
    // Once inside, the large polygon decides alone, so Enter_Small lasts for one call and the next
    // gives Enter_Big or None.
    status = mPolygonOut->PointInPolygon(pos) ? PolygonStatus::Enter_Big : PolygonStatus::None;
    return status;
}

void AimPolygon::drawPolygon(Vector3 offset) const {
    for (const auto* poly : {mPolygonIn, mPolygonOut}) {
        const auto& v = poly->Vects();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Vector2& a = v[i];
            // The modulo closes the outline: with 8 vertices, index 7 is joined to index 0.
            const Vector2& b = v[(i + 1) % v.size()];
            engine::Debug::DrawLine(offset + Vector3(a.x, a.y, 0), offset + Vector3(b.x, b.y, 0));
        }
    }
}
