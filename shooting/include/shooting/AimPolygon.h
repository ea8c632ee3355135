/*
 * Keeps an inner and an outer polygon for each hand, and a status that Reset returns to None.
 */
#pragma once

#include "engine/Math.h"
#include "frame/util/geometry/Polygon2D.h"
#include "shooting/ShootingTypes.h"

enum class PolygonStatus { None = 0, Enter_Small = 1, Enter_Big = 2 };

class AimPolygon {
  public:
    AimPolygon(float radius, Hand hand);

    Zt::Util::Polygon2D righthandPolygonIn, righthandPolygonOut, lefthandPolygonIn, lefthandPolygonOut;
    /* A copied AimPolygon gets the same two addresses, so pointers into the source's own polygons
       would still refer to the source. */
    const Zt::Util::Polygon2D* mPolygonIn = nullptr;
    const Zt::Util::Polygon2D* mPolygonOut = nullptr;
    PolygonStatus status = PolygonStatus::None;

    void OnHandLikeChanged(Hand hand);
    PolygonStatus inPolygon(engine::Vector2 pos);
    void Reset() { status = PolygonStatus::None; }
    void drawPolygon(engine::Vector3 offset) const;
};
