/*
 * Hands out the platform's vibrator as an IVibrator through one static call.
 */
#pragma once

#include "services/IVibrator.h"

class VibratorManager {
  public:
    static IVibrator* obtain();
};
