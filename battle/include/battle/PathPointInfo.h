// A way point or attack point of an enemy path of a room scene.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

class PathPointInfo : public engine::Component {
  public:
    bool attackNextPoint = false;
    float mRadius = 0.5f;
    float mTheta = 0.01f;
    bool mDisplay = true;
    engine::Vector3 postion() const;
};
