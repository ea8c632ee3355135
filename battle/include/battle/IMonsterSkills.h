// What a battle monster's walk asks of its skills.
#pragma once

#include "engine/Math.h"

// What the walk asks of the monster's skills; the skill controller answers.
class IMonsterSkills {
  public:
    virtual ~IMonsterSkills() = default;
    virtual void UseBeginSkill() = 0;
    // Each returns true when a skill was launched (it then resumes the walk when done).
    virtual bool UseEndSkill() = 0;
    virtual bool UseExceptAttackSkill() = 0;
    virtual bool UseAttackSkill(engine::Vector3 playerPos) = 0;
    virtual bool HasCurSkill() const = 0;
};
