/*
 * Switches the arrow icons between the toShoot and shot sprites, with the spent ones gathering at
 * the end of the row.
 */
#include "shooting/weapons/ArrowCountInfo.h"

#include <algorithm>

#include "engine/GameObject.h"

void ArrowCountInfo::Init(int cur, int total) {
    mTotal = total;
    for (int i = 0; i < MaxArrowCount(); ++i) {
        engine::Image* img = Arrows[static_cast<std::size_t>(i)].get();
        if (!img) continue;
        img->gameObject().SetActive(i < total);
        // With total 5 and cur 2, icons 0 to 3 get toShoot and icon 4 gets shot.
        if (i < total) img->setSprite(i < total - cur + 1 ? toShoot.get() : shot.get());
    }
}

void ArrowCountInfo::showCurrentArrow(int cur) {
    int a = cur < 1 ? 1 : std::min(mTotal, cur);
    for (int i = 0; i < std::min(mTotal, MaxArrowCount()); ++i) {
        engine::Image* img = Arrows[static_cast<std::size_t>(i)].get();
        // For the same 5 and 2 this leaves three icons on toShoot, one fewer than Init.
        if (img) img->setSprite(i < mTotal - a ? toShoot.get() : shot.get());
    }
}
