/*
 * Computes damage, healing, dodge and buff amounts from monster and skill rows, where rates are
 * percentages. Whole-number results round up through Ceil, except SkillTreatment, which cuts the
 * fraction off.
 */
#include "data/MonsterRows.h"

#include <algorithm>
#include <cmath>

namespace tarnix {
namespace {
int Ceil(float v) {
    return static_cast<int>(std::ceil(v));
}
}  // namespace

// Deals at least 1: a rate of 150 on a base of 3 gives 4.5, so 5, and a rate of 0 gives 1.
int MonsterRows::SkillDamage(const data::MonsterSkillData& skill, float baseDamage) {
    return std::max(1, Ceil(skill.damagerate() * 0.01f * baseDamage));
}

int MonsterRows::SkillTreatment(const data::MonsterSkillData& skill, int maxHp) {
    return static_cast<int>(skill.treatmentrate() * 0.01f * maxHp);
}

std::vector<int> MonsterRows::SkillDefences(const data::MonsterSkillData& skill, int maxHp) {
    std::vector<int> stages;
    for (float rate : skill.defencerate()) stages.push_back(Ceil(rate * 0.01f * maxHp));
    return stages;
}

int MonsterRows::ExplosionDamage(const data::MonsterData& blast, float triggerDamage) {
    return Ceil(blast.boomattackparam() * 0.01f * triggerDamage + blast.basedamage());
}

int MonsterRows::LockDamage(float lockBaseDamage, float shotBaseDamage) {
    return Ceil(lockBaseDamage * 0.01f * shotBaseDamage);
}

bool MonsterRows::Dodges(float currentDodge, float accuracy, float roll) {
    // With dodge 30 and accuracy 10 a roll under 20 dodges; accuracy at or above dodge clamps to
    // 0, so no roll from 0 up dodges.
    return roll < std::clamp(currentDodge - accuracy, 0.0f, 100.0f);
}

float MonsterRows::BuffAttributeAmount(const data::SkillBuffData& buff, float current) {
    if (buff.damagevalue() > 0) return buff.damagevalue();
    // Unlike in the two tick methods, a percentage below 1 has no effect here.
    if (buff.damagepercent() >= 1) return current * buff.damagepercent() * 0.01f;
    return 0;
}

int MonsterRows::BuffHealTick(const data::SkillBuffData& buff, int maxLife) {
    if (buff.damagevalue() > 0) return Ceil(buff.damagevalue());
    if (buff.damagepercent() > 0) return Ceil(maxLife * buff.damagepercent() * 0.01f);
    return 0;
}

// Flat and percentage damage add up, with 1 used when there is no flat part: 10 percent of attack
// 25 then gives 1 + 3 = 4.
int MonsterRows::BuffDamageTick(const data::SkillBuffData& buff, int playerAttack) {
    int damage = buff.damagevalue() > 0 ? Ceil(buff.damagevalue()) : 1;
    if (buff.damagepercent() > 0) damage += Ceil(playerAttack * buff.damagepercent() * 0.01f);
    return damage;
}

}  // namespace tarnix
