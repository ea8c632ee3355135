// A numbered position.
#pragma once

#include "engine/Math.h"

// Pairs a position with an index that stays 0 until assigned.
class Point {
  public:
    int index = 0;
    engine::Vector3 position;

    explicit Point(engine::Vector3 p) : position(p) {}
};
