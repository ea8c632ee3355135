/*
 * Heals mMonster by firstdamage, rounded up, on start, then once per damageinterval until
 * damagecount ticks are used up.
 */
#include "battle/CureBuff.h"

#include <cmath>

#include "battle/BaseBuff.h"
#include "data/MonsterRows.h"
#include "engine/Application.h"
#include "targets/TargetObject.h"

void CureBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    if (BuffData.firstdamage() > 0) mMonster->AddLife(static_cast<int>(std::ceil(BuffData.firstdamage())));
    mLastBuffTime = engine::Time::time();
    mCurDamageCount = BuffData.damagecount();
}

void CureBuff::OnUpdate() {
    if (!mMonster || mCurDamageCount < 1) return;
    const float now = engine::Time::time();
    if (now - mLastBuffTime < BuffData.damageinterval()) return;
    // Counting from now, not from the time the tick was due, gives a late frame one tick instead
    // of a burst.
    mLastBuffTime = now;
    mMonster->AddLife(tarnix::MonsterRows::BuffHealTick(BuffData, mMonster->MaxLife));
    --mCurDamageCount;
}

void CureBuff::OnStop() {
    BaseBuff::OnStop();
    mCurDamageCount = 0;
}
