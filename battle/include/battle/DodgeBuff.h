// The dodge buff, a timed effect carried by one monster: adds an amount to the carrier's dodge at the start
// and takes it back at the stop.
#pragma once

#include "battle/BaseBuff.h"

class DodgeBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    float mAddDodge = 0;
    void OnStart() override;
    void OnStop() override;
};
