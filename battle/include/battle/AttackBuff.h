// The attack buff, a timed effect carried by one monster: adds an amount to the carrier's damage at the start
// and takes it back at the stop.
#pragma once

#include "battle/BaseBuff.h"

class AttackBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddDamage = 0;
    void OnStart() override;
    void OnStop() override;
};
