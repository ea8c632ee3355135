/*
 * Fixes the military field's light and shadow colour; the empty wind override keeps BaseField's
 * wind reaction from running.
 */
#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class MilitaryPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.6f, -1, 0.6f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.58f}; }
    void windTakeEffect(engine::Vector3) override {}
};
