/*
 * Answers a zero light vector like the base default, but overriding it skips the "not implemented"
 * log.
 */
#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class GaragePlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0, 0, 0}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};
