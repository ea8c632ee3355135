/*
 * Adds dodge on start and removes the same stored amount on stop, so the two cancel even if
 * CurDodge changed in between.
 */
#include "battle/DodgeBuff.h"

#include "battle/BaseBuff.h"
#include "data/MonsterRows.h"
#include "targets/TargetObject.h"

void DodgeBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    mAddDodge = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->CurDodge);
    mMonster->AddDodge(mAddDodge);
}

void DodgeBuff::OnStop() {
    BaseBuff::OnStop();
    if (mMonster) mMonster->ReduceDodge(mAddDodge);
    mAddDodge = 0;
}
