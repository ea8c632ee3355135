/*
 * Changes a monster's move speed while the buff runs and takes the same amount off again when it
 * stops.
 */
#include "battle/MoveSpeedBuff.h"

#include "battle/BaseBuff.h"
#include "battle/EnemyController.h"
#include "data/MonsterRows.h"
#include "targets/TargetObject.h"

namespace {

void SetMoveSpeed(TargetObject& t, float speed) {
    t.MoveSpeed = speed;
    if (t.gameObject)
        if (auto* walk = t.gameObject->GetComponentInChildren<EnemyController>()) walk->ResetMoveSpeed(speed);
}

}  // namespace

void MoveSpeedBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    mAddSpeed = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->MoveSpeed);
    SetMoveSpeed(*mMonster, mMonster->MoveSpeed + mAddSpeed);
}

void MoveSpeedBuff::OnStop() {
    BaseBuff::OnStop();
    // Taking off the stored amount, not restoring an old speed, keeps other changes made
    // meanwhile: 2 raised to 2.5 ends at 2.
    if (mMonster) SetMoveSpeed(*mMonster, mMonster->MoveSpeed - mAddSpeed);
    mAddSpeed = 0;
}
