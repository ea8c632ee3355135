/*
 * Tells whether a bullet is within one unit of the player or past him, and sums its defence
 * stages.
 */
#include "battle/SkillBulletObj.h"

#include "engine/Transform.h"

bool SkillBulletObj::AttackPlayer(const engine::Transform& bullet) const {
    const engine::Vector3 p = bullet.position();
    return (p - TargetPlayerPos).magnitude() < 1 || p.z < TargetPlayerPos.z;
}

int SkillBulletObj::GetMaxDefence() const {
    int sum = 0;
    for (int v : bulletDefanceList) sum += v;
    return sum;
}
