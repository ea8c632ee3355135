// Reads of the engine's touch, mouse, key and motion state that the aiming code needs, in screen pixels with
// z = 0.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace Zt::Util {

class InputHelper {
  public:
    static int touchCount();
    // A finger is down (a touch that ended this frame still counts until the next).
    static bool IsPress();
    // Some touch began this frame.
    static bool IsPressed();
    // Some touch ended this frame.
    static bool IsUped();
    // The first touch's position, zero with no touch.
    static engine::Vector3 TouchPos();
    // Frame time over the first touch's own time since its last change; 1 with no touch or when the ratio is
    // not a finite number (a touch that just began has no time of its own yet).
    static float TouchDeltaRev();
    // The first touch's time since its last change, else the frame time.
    static float TouchDeltaTime();
    // Positions as fractions of the screen's width and height.
    static engine::Vector3 TouchPos01();
    static engine::Vector3 MousePos01();
    static engine::Vector3 MousePos();
    static std::vector<engine::Vector3> TouchPosArray();
    static engine::Vector3 tilt();
    // The key with code 32 went down this frame.
    static bool IsPressedBackButton();
};

}  // namespace Zt::Util
