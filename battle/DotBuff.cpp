/*
 * Damages mMonster by firstdamage, rounded up, on start, then once per damageinterval until
 * damagecount ticks are used up.
 */
#include "battle/DotBuff.h"

#include <cmath>

#include "battle/BaseBuff.h"
#include "battle/BattleHooks.h"
#include "data/MonsterRows.h"
#include "engine/Application.h"
#include "targets/TargetObject.h"

void DotBuff::Deal(int damage) {
    // With no dealDamage hook set nothing is dealt, though ticks are still used up. mMonster is
    // dereferenced here, so callers check it first.
    if (const auto& deal = BattleHooks::Get().dealDamage) deal(*mMonster, damage);
}

void DotBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    if (BuffData.firstdamage() > 0) Deal(static_cast<int>(std::ceil(BuffData.firstdamage())));
    mLastBuffTime = engine::Time::time();
    mCurDamageCount = BuffData.damagecount();
}

void DotBuff::OnUpdate() {
    if (!mMonster || mCurDamageCount < 1) return;
    const float now = engine::Time::time();
    if (now - mLastBuffTime < BuffData.damageinterval()) return;
    mLastBuffTime = now;
    Deal(tarnix::MonsterRows::BuffDamageTick(BuffData, mPlayerAttack));
    --mCurDamageCount;
}

void DotBuff::OnStop() {
    BaseBuff::OnStop();
    mCurDamageCount = 0;
}
