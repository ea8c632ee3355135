// The skills of a battle monster: sorted by when they are used, launched by the walk, each played for its
// duration, chained and repeated with cool times; a boss calls in soldiers at timed intervals.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "GamePredata.pb.h"
#include "battle/EnemyController.h"
#include "battle/IMonsterAnim.h"
#include "battle/IMonsterSkills.h"
#include "battle/SkillObj.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Math.h"

class TargetObject;

class SkillController : public engine::Component, public IMonsterSkills {
  public:
    static constexpr float kEmploySoldierFirst = 10;
    static constexpr float kEmploySoldierRetry = 5;

    TargetObject* mMonster = nullptr;
    EnemyController* enemyCtrl = nullptr;
    std::vector<tarnix::data::MonsterSkillData> mAttackSkillList, mBeginSkillList, mEndSkillList,
        mExceptAttackSkillList;
    std::deque<std::shared_ptr<SkillObj>> mSkillQueue;
    std::shared_ptr<SkillObj> mCurSkill;
    bool mUpdateCheck = false;
    float mCoolTimeDelta = 0;
    bool isReadyToAttack = false;
    bool mIsPause = false;
    float mPauseTime = 0.5f;
    float mPauseDeltaTime = 0;
    float mEmploySoldierTime = 0;
    float mEmploySoldierTimeDelta = 0;

    // The monster's animation: the skill clips play through it and their shot events come back here.
    IMonsterAnim* anim = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Init(TargetObject* monster);
    void ParseSkill();
    void UseBeginSkill() override;
    bool UseBeginSkillLaunched();
    bool UseEndSkill() override;
    bool UseExceptAttackSkill() override;
    bool UseAttackSkill(engine::Vector3 playerPos) override;
    bool HasCurSkill() const override { return static_cast<bool>(mCurSkill); }
    void LaunchSkill(const tarnix::data::MonsterSkillData& skill, engine::Vector3 playerPos);
    void PauseSkill();
    bool IsInvincible() const;
    bool IsMoveSkill() const { return mCurSkill && mCurSkill->skillData.movable(); }
    bool IsLaunchSkill() const { return HasCurSkill(); }
    bool IsLaunchingSkill() const { return mCurSkill && mUpdateCheck; }
    void EmitBullet();
    // Every shield of the current wave back to its full defence.
    static void RefillDefenceBullets(int round);
    void DestroyAll();
    void OnZombieWalkToAttack();

  private:
    bool LaunchFrom(const std::vector<tarnix::data::MonsterSkillData>& list);
    void ApplyHeroType(const SkillObj& skill);
    // A bar already shown by a hit follows the skill's life-bar state at its start or end.
    void SetLifeBarState(const SkillObj& skill, bool start);
    std::shared_ptr<SkillObj> GetNextSkill();
    void EmploySoldiers(float dt);
    bool IsZombie() const;
    engine::Connection zombieSignal_;
};
