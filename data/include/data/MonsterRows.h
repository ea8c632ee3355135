// Amounts that monster, skill and buff rows define for a battle.
#pragma once

#include <vector>

#include "GamePredata.pb.h"

namespace tarnix {

class MonsterRows {
  public:
    // Damage of a skill's bullets: at least 1, ceil(damageRate x 0.01 x base damage).
    static int SkillDamage(const data::MonsterSkillData& skill, float baseDamage);
    // Life a self-healing skill sets: treatmentRate percent of the life at creation, truncated.
    static int SkillTreatment(const data::MonsterSkillData& skill, int maxHp);
    // Shield segments of a defence bullet, one per defenceRate entry, rounded up.
    static std::vector<int> SkillDefences(const data::MonsterSkillData& skill, int maxHp);
    // Damage of a blast row's explosion set off by `triggerDamage`.
    static int ExplosionDamage(const data::MonsterData& blast, float triggerDamage);
    // Damage a Lock object deals on its death to the targets around it.
    static int LockDamage(float lockBaseDamage, float shotBaseDamage);
    // A hit is dodged when `roll` (uniform in [0, 100)) is below clamp(dodge - accuracy, 0, 100).
    static bool Dodges(float currentDodge, float accuracy, float roll);

    // Amount an attribute buff (move speed, base attack, dodge) adds to `current`; 0 changes nothing.
    static float BuffAttributeAmount(const data::SkillBuffData& buff, float current);
    // Life a healing buff adds per tick.
    static int BuffHealTick(const data::SkillBuffData& buff, int maxLife);
    // Damage a poison, fire or ice buff deals per tick, given the shot that released it.
    static int BuffDamageTick(const data::SkillBuffData& buff, int playerAttack);
};

}  // namespace tarnix
