#pragma once

#include "engine/Component.h"

// A snapping scrollbar value: on release it moves to the nearest of 0, 0.25, 0.5, 0.75, 1.
class Test : public engine::Component {
  public:
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float MOVE_SPEED = 1.0f;
    float value = 0;  // the scrollbar's value
    void OnPointerDown() { mNeedMove = false; }
    void OnPointerUp();
    void OnButtonClick(int index);
    void Update() override;
    static float SnapTarget(float v);
    bool moving() const { return mNeedMove; }
    float target() const { return mTargetValue; }

  private:
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
};
