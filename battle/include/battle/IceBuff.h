// The freezing buff: damage over time that also holds the carrier still.
#pragma once

#include "battle/DotBuff.h"

class IceBuff : public DotBuff {
  public:
    using DotBuff::DotBuff;
    bool AllowMove() const override { return false; }
};
