// The buff that makes its carrier invincible while it lasts.
#pragma once

#include "battle/BaseBuff.h"

class InvincibleBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    bool Invincible() const override { return true; }
};
