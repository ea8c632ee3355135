// Splits an object's mesh into two pieces by a plane through a point; each piece may be split again until the
// generation limit. Headless: a piece is a copy of the object moved half a step to its side of the plane.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class ShatterTool : public engine::Component {
  public:
    // The first piece is generation 1; a piece at the limit no longer splits.
    int generation = 1;
    int generationLimit = 3;
    // How far apart the two pieces of a split are set.
    float separation = 0.1f;

    // Splits at `point` by the plane whose normal runs from `origin` to it, turned a quarter about up (a cut
    // along the shot). False when the object is at the limit or the two points coincide.
    bool Shatter(engine::Vector3 point, engine::Vector3 origin);
};
