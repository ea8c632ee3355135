// Sets its canvas's scale factor from the screen size.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    // 0 matches the width, 1 the height; in between blends them on a log scale.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;

    // The factor for a screen of this size.
    float ScaleFor(Vector2 screen) const;
};

}  // namespace engine
