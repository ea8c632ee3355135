/*
 * An IAiming curve without fields, so instances hold no settings.
 */
#pragma once

#include "shooting/IAiming.h"

class InOutCubicAiming : public IAiming {
  public:
    float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};
