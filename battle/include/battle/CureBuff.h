// The healing buff, a timed effect carried by one monster.
#pragma once

#include "battle/BaseBuff.h"

class CureBuff : public BaseBuff {
  public:
    using BaseBuff::BaseBuff;
    int mCurDamageCount = 0;
    float mLastBuffTime = 0;
    bool IsAlive() const override { return mCurDamageCount > 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;
};
