// The speed buff, a timed effect carried by one monster.
#pragma once

#include "battle/BaseBuff.h"

// Adds an amount to one of the carrier's values at the start and takes it back at the stop.
class MoveSpeedBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddSpeed = 0;
    void OnStart() override;
    void OnStop() override;
};
