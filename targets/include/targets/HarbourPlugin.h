/*
 * Gives the harbour field a nearly unit-length light vector and faint black shadows, which
 * shadowColor() passes on.
 */
#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class HarbourPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.27f, -0.19f, 0.95f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.24f}; }
};
