// The damage-over-time buff, a timed effect carried by one monster.
#pragma once

#include "GamePredata.pb.h"
#include "battle/BaseBuff.h"

class TargetObject;

class DotBuff : public BaseBuff {
  public:
    // The attack is copied in as a plain number, so a later change to the caller's value does not
    // reach this buff.
    DotBuff(int serial, const tarnix::data::SkillBuffData& row, TargetObject* carrier, int playerAttack)
        : BaseBuff(serial, row, carrier), mPlayerAttack(playerAttack) {}
    int mCurDamageCount = 0;
    float mLastBuffTime = 0;
    int mPlayerAttack = 0;
    // Life hangs on the damage count alone; it begins at 0, so a newly built buff is not alive
    // until the count is raised.
    bool IsAlive() const override { return mCurDamageCount > 0; }
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

  private:
    void Deal(int damage);
};
