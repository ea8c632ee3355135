/*
 * Raises the monster's base damage while the buff runs, keeping the added amount so that stopping
 * takes back exactly that much.
 */
#include "battle/AttackBuff.h"

#include "battle/BaseBuff.h"
#include "data/MonsterRows.h"
#include "targets/TargetObject.h"

void AttackBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    mAddDamage = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->BaseDamage);
    mMonster->BaseDamage += mAddDamage;
}

void AttackBuff::OnStop() {
    BaseBuff::OnStop();
    if (mMonster) mMonster->BaseDamage -= mAddDamage;
    mAddDamage = 0;
}
