#pragma once

#include "services/IVibrator.h"

// A platform without a vibrator: nothing happens.
class VibratorDefault : public IVibrator {
  public:
    void OnVibrate(long long) override {}
};
