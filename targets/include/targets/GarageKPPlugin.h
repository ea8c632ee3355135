/*
 * Supplies a garage field's fixed light vector, about 4.1 long rather than unit length, and
 * half-opaque black shadows.
 */
#pragma once

#include "engine/Math.h"
#include "targets/BaseField.h"

class GarageKPPlugin : public BaseField {
  public:
    engine::Vector3 Default_Main_Light() const override { return {0.7f, 3.04f, -2.68f}; }
    engine::Color Default_Shadow_Color() const override { return {0, 0, 0, 0.5f}; }
};
