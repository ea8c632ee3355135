/*
 * Draws the arrow count as a row of images, with one sprite for arrows still to shoot and another
 * for those shot.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// The arrow counter widget.

class ArrowCountInfo : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> Arrows;
    engine::Ref<engine::Sprite> toShoot, shot;
    int mTotal = 0;
    // The limit comes from the images present and not from mTotal: with 6 images it is 6.
    int MaxArrowCount() const { return static_cast<int>(Arrows.size()); }
    void Init(int cur, int total);
    void showCurrentArrow(int cur);
};
