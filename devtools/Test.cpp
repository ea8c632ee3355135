/*
 * Eases a value to one of five stops from 0 to 1: input picks the target and sets mNeedMove, then
 * Update moves the value a little each frame until it arrives.
 */
#include "devtools/Test.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Math.h"

// A value on a bound takes the lower stop: 0.375 gives 0.25.
float Test::SnapTarget(float v) {
    if (v <= 0.125f) return 0;
    if (v <= 0.375f) return 0.25f;
    if (v <= 0.625f) return 0.5f;
    if (v <= 0.875f) return 0.75f;
    return 1;
}

void Test::OnPointerUp() {
    mTargetValue = SnapTarget(value);
    mMoveSpeed = 0;
    mNeedMove = true;
}

void Test::OnButtonClick(int index) {
    static const float targets[] = {0, 0.25f, 0.5f, 0.75f, 1};
    if (index >= 1 && index <= 5)
        mTargetValue = targets[index - 1];
    else
        engine::Debug::LogError("!!!!!");
    mNeedMove = true;
}

void Test::Update() {
    if (!mNeedMove) return;
    if (std::fabs(value - mTargetValue) < 0.01f) {
        value = mTargetValue;
        mNeedMove = false;
        return;
    }
    value =
        engine::Mathf::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::deltaTime());
}
