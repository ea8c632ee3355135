// The weapon-system button's slide, which the entry button's and the panel's sources share.
#pragma once

#include "engine/Math.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace weapon_system {

inline void SlideX(engine::RectTransform* rect, float x, float seconds) {
    if (!rect) return;
    const engine::Vector3 at = rect->localPosition();
    engine::Tweens::LocalMove(*rect, {x, at.y, 0}, seconds);
}

}  // namespace weapon_system
