#pragma once

#include <vector>

#include "engine/Math.h"

// The highest ground under a shot's path.
class CameraHelper {
  public:
    // The highest ground hit by rays cast down from 50 samples of the path; 0 for fewer than two points,
    // minus infinity when no ray hits.
    static float GetMaxHeight(float total_time, const std::vector<engine::Vector3>& pos);
};
