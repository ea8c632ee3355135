/*
 * Keeps the real-time clock shared by the tweens: starting stamps the time, and Elapsed gives
 * nothing until any delay has passed.
 */
#include "screens/TweenClock.h"

#include <algorithm>

#include "engine/Application.h"

namespace morlen {

void TweenClock::Play() {
    mReverse = false;
    mDoUpdate = true;
    mLastUpdateTime = engine::Time::realtimeSinceStartup();
}

void TweenClock::PlayReverse() {
    Play();
    mReverse = true;
}

std::optional<float> TweenClock::Elapsed() {
    if (!mDoUpdate || during <= 0) return std::nullopt;
    float now = engine::Time::realtimeSinceStartup();
    if (delay > 0) {
        if (now - mLastUpdateTime < delay) return std::nullopt;
        // The stamp moves to the end of the wait, so the tween's time counts from there.
        mLastUpdateTime = now;
        delay = 0;
    }
    return now - mLastUpdateTime;
}

}  // namespace morlen
