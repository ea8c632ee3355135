// One launched skill of a battle monster, with the monster's values taken at launch, and the bullets it
// makes.
#pragma once

#include <vector>

#include "GamePredata.pb.h"
#include "engine/Math.h"
#include "engine/Object.h"

class TargetObject;
class SkillBulletController;

// One launched skill with the monster's values taken at launch.
class SkillObj {
  public:
    SkillObj(const TargetObject& monster, const tarnix::data::MonsterSkillData& skill,
             engine::Vector3 playerPos);

    tarnix::data::MonsterSkillData skillData;
    int mCurLanuchNum = 0;
    int MaxHp = 0;
    float mBaseDamage = 0;
    engine::Vector3 mPlayerPos;

    float GetActionDuring() const { return skillData.skillduring(); }
    float GetCoolTime() const { return skillData.cooltime(); }
    int GetDamage() const;
    bool ForMyself() const { return skillData.treatmentrate() > 0; }
    int GetTreatment() const;
    std::vector<int> GetDefences() const;
    // Makes one bullet of the skill: a shield always, a visible attack shot or a hidden hit only with
    // `createAttack`; a visible bullet's controller joins `bulletCtrlList`.
    void CreateBullet(int bulletId, TargetObject& monster, engine::Vector3 playerPos, bool createAttack);
    // The shields of every bullet id, as made with the skill.
    void CreateDefenceBullets(TargetObject& monster);
    void CreateAttackBullet(TargetObject& monster);

    std::vector<engine::Ref<SkillBulletController>> bulletCtrlList;
};
