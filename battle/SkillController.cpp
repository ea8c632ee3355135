/*
 * Runs a monster's skills from the choice to the cool-down. Init sorts the target's skills by use;
 * the Use methods draw one at random and pass it to LaunchSkill, which makes it current and queues
 * it. Update works on one countdown with two turns: it plays the queued skill's action, then
 * closes that skill and decides what follows. EmitBullet fires or heals with the current skill, so
 * it does nothing unless one is launched. Bosses also call soldiers on a separate timer.
 */
#include "battle/SkillController.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRoomManager.h"
#include "battle/BeAttackController.h"
#include "battle/HpManager.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/SkillBulletController.h"
#include "battle/SkillBulletObj.h"
#include "battle/SkillEffects.h"
#include "battle/SkillObj.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "game/GameRandom.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

// Links that are already set are kept, so an animator assigned earlier is not replaced by the clip
// controller.
void SkillController::Awake() {
    if (!enemyCtrl) enemyCtrl = GetComponent<EnemyController>();
    if (!anim) anim = GetComponent<MonsterAnimController>();
    engine::Messenger::MarkAsPermanent("ZOMBIE_READY_TO_ATTACK");
    zombieSignal_ = engine::Messenger::Listen("ZOMBIE_READY_TO_ATTACK", [this] { OnZombieWalkToAttack(); });
}

void SkillController::OnDestroy() {
    // The handler captures this, so the subscription is dropped together with the component.
    zombieSignal_ = {};
}

// Also serves to detach: with a null monster the skill lists end up empty and nothing can be
// launched.
void SkillController::Init(TargetObject* monster) {
    mMonster = monster;
    // The target asks the skills whether a hit may hurt.
    if (monster) {
        // The target may outlive this component. The Ref then tests false and the answer becomes
        // "not invincible" instead of a call on a dead object.
        engine::Ref<SkillController> self(this);
        monster->isInvincible = [self] { return self && self->IsInvincible(); };
    }
    ParseSkill();
    mEmploySoldierTime = kEmploySoldierFirst;
}

// Rebuilds the four lists from the monster's skill ids. They are cleared first, so a second call
// adds no duplicates, and without design data they stay empty. An EveryUse skill lands in all
// four; an unknown id is skipped.
void SkillController::ParseSkill() {
    mAttackSkillList.clear();
    mBeginSkillList.clear();
    mEndSkillList.clear();
    mExceptAttackSkillList.clear();
    auto design = BattleRoomManager::Instance().Design();
    if (!mMonster || !design) return;
    const auto& skills = design->root().skilldatas();
    for (int id : mMonster->Skills) {
        auto it = skills.find(id);
        if (it == skills.end()) continue;
        const auto& s = it->second;
        using tarnix::data::UseType;
        const UseType use = s.usetype();
        if (use == tarnix::data::AttackUse || use == tarnix::data::EveryUse) mAttackSkillList.push_back(s);
        if (use == tarnix::data::BeginUse || use == tarnix::data::EveryUse) mBeginSkillList.push_back(s);
        if (use == tarnix::data::EndUse || use == tarnix::data::EveryUse) mEndSkillList.push_back(s);
        if (use == tarnix::data::ExceptAttackUse || use == tarnix::data::EveryUse)
            mExceptAttackSkillList.push_back(s);
    }
}

// Every entry can be drawn, and an empty list returns false. True means a skill was drawn, even if
// LaunchSkill then refuses it because the monster is dead.
bool SkillController::LaunchFrom(const std::vector<tarnix::data::MonsterSkillData>& list) {
    if (list.empty()) return false;
    LaunchSkill(list[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(list.size())))],
                {});
    return true;
}

void SkillController::UseBeginSkill() {
    UseBeginSkillLaunched();
}

// A begin skill also restores the defence bullets. The current round comes from the target manager
// if it can tell, otherwise from the monster itself.
bool SkillController::UseBeginSkillLaunched() {
    if (!LaunchFrom(mBeginSkillList)) return false;
    TargetManager* mgr = mMonster ? mMonster->mTargetMgr : nullptr;
    RefillDefenceBullets(mgr && mgr->sources.curRound ? mgr->sources.curRound()
                                                      : (mMonster ? mMonster->mRound : 0));
    return true;
}

// Restores the defence bullets of the whole round, not just those of this monster.
void SkillController::RefillDefenceBullets(int round) {
    TargetManager* mgr = TargetManager::Instance();
    if (!mgr) return;
    for (auto& t : mgr->GetRoundTargets(round)) {
        auto* ctrl = t->targetCtrl();
        if (!ctrl || ctrl->TcType != ObstacleType::KPMonsterBullet) continue;
        auto* bullet = dynamic_cast<SkillBulletController*>(t->animPlayer());
        if (!bullet || !bullet->IsDefenceBullet()) continue;
        // Life goes up first, because the stage is worked out from it: at full defence nothing is
        // lost and the first stage shows.
        t->setLife(bullet->BulletObj->GetMaxDefence());
        bullet->ShowStage(t->Life());
    }
}

bool SkillController::UseEndSkill() {
    return LaunchFrom(mEndSkillList);
}

bool SkillController::UseExceptAttackSkill() {
    return LaunchFrom(mExceptAttackSkillList);
}

// A healing skill is launched even while another one runs; any other skill has to wait until none
// is being launched. The result is true in that waiting case too, so it does not prove that a
// skill has started.
bool SkillController::UseAttackSkill(engine::Vector3 playerPos) {
    if (!mMonster || !mMonster->gameObject || mAttackSkillList.empty()) return false;
    const auto& skill = mAttackSkillList[static_cast<std::size_t>(
        GameRandom::Get().Range(0, static_cast<int>(mAttackSkillList.size())))];
    if (skill.treatmentrate() > 0)
        LaunchSkill(skill, {});
    else if (!IsLaunchingSkill())
        LaunchSkill(skill, playerPos);
    return true;
}

bool SkillController::IsZombie() const {
    return mMonster && (mMonster->monsterType == tarnix::data::Zombie ||
                        mMonster->monsterType == tarnix::data::ZombieBoss);
}

// Makes the skill current and queues it, but Update plays it only once mUpdateCheck is set.
// Monsters other than zombies get that at once; a zombie's attack only marks itself ready and
// waits for the walk signal.
void SkillController::LaunchSkill(const tarnix::data::MonsterSkillData& skill, engine::Vector3 playerPos) {
    if (!mMonster || mMonster->IsDead) return;
    mCurSkill = std::make_shared<SkillObj>(*mMonster, skill, playerPos);
    mCurSkill->CreateDefenceBullets(*mMonster);
    mSkillQueue.push_back(mCurSkill);
    ApplyHeroType(*mCurSkill);
    if (IsZombie() && skill.usetype() == tarnix::data::AttackUse)
        isReadyToAttack = true;
    else if (!IsZombie())
        mUpdateCheck = true;
}

// Runs for each launched, chained or repeated skill. Nothing is undone when a skill ends: a closed
// collider stays closed until a skill of the opening type comes.
void SkillController::ApplyHeroType(const SkillObj& skill) {
    switch (skill.skillData.herotype()) {
        case tarnix::data::CloseCollider:
            mMonster->ActivateCollider(false);
            break;
        case tarnix::data::OpenCollider:
            mMonster->ActivateCollider(true);
            break;
        case tarnix::data::IncreaseDodge:
            mMonster->IncreaseDodge();
            break;
        case tarnix::data::DecreaseDodge:
            mMonster->ResetDodge();
            break;
        default:
            break;
    }
}

void SkillController::SetLifeBarState(const SkillObj& skill, bool start) {
    if (!mMonster || !mMonster->gameObject) return;
    auto* bar = mMonster->gameObject->GetComponentInChildren<tarnix::UI::HpManager>(true);
    if (bar && bar->isAttacked) bar->OnLaunchSkill(start, skill.skillData.lifebarstate());
}

// Only a skill marked as interruptible can be paused. The elapsed pause time is not reset here, so
// another hit during a pause does not prolong it.
void SkillController::PauseSkill() {
    if (mCurSkill && mCurSkill->skillData.interruptskill() > 0) {
        mIsPause = true;
        if (enemyCtrl && enemyCtrl->anim) enemyCtrl->anim->PauseAction();
    }
}

// Depends on the current skill alone, so the protection also covers the cool-down between two
// repeats and ends when mCurSkill changes or is cleared.
bool SkillController::IsInvincible() const {
    return mCurSkill && mCurSkill->skillData.herotype() == tarnix::data::Invincible;
}

// A follow-up id takes precedence over repeats and starts a new skill aimed at the same player
// position. Otherwise the same object is used again until its count reaches zero: starting at 3 it
// plays three times, then null ends the chain. The caller must make sure that mCurSkill and
// mMonster are set.
std::shared_ptr<SkillObj> SkillController::GetNextSkill() {
    const auto& data = mCurSkill->skillData;
    if (data.nextskill() > 0) {
        auto design = BattleRoomManager::Instance().Design();
        if (!design) return nullptr;
        auto it = design->root().skilldatas().find(data.nextskill());
        if (it == design->root().skilldatas().end()) return nullptr;
        auto next = std::make_shared<SkillObj>(*mMonster, it->second, mCurSkill->mPlayerPos);
        next->CreateDefenceBullets(*mMonster);
        return next;
    }
    if (--mCurSkill->mCurLanuchNum == 0) return nullptr;
    // EmitBullet flies everything in this list, so the bullets of the last round have to leave it
    // first.
    mCurSkill->bulletCtrlList.clear();
    mCurSkill->CreateDefenceBullets(*mMonster);
    return mCurSkill;
}

// Only the two boss types call soldiers, and a wait of zero or less turns the calls off.
void SkillController::EmploySoldiers(float dt) {
    if (!mMonster || mMonster->IsDead || mEmploySoldierTime <= 0) return;
    if (mMonster->monsterType != tarnix::data::Boss && mMonster->monsterType != tarnix::data::ZombieBoss)
        return;
    mEmploySoldierTimeDelta += dt;
    if (mEmploySoldierTimeDelta <= mEmploySoldierTime) return;
    // Reset before the stage is checked, so an attempt that finds no stage also waits the full
    // time again.
    mEmploySoldierTimeDelta = 0;
    BattleRoomManager& run = BattleRoomManager::Instance();
    const tarnix::StageView* stage = run.stage();
    if (!stage) return;
    TargetManager* mgr = mMonster->mTargetMgr ? mMonster->mTargetMgr : TargetManager::Instance();
    const int round = mgr && mgr->sources.curRound ? mgr->sources.curRound() : mMonster->mRound;
    const int remain = mgr ? mgr->GetRemainEnemys(round) : 0;
    // The limit is tested once, before the whole soldier list is created. With a limit of 5, four
    // remaining enemies let the call through; five only set the shorter-term retry wait.
    if (remain < stage->row->sametimemaxmonstercount()) {
        mEmploySoldierTime = static_cast<float>(stage->row->bossemploysoldier());
        for (int id : run.GetBossSoldierList()) mMonster->CreateBossSoldier(id);
        MonsterHits::ShowCurEnemy();
    } else {
        mEmploySoldierTime = kEmploySoldierRetry;
    }
}

// The soldier timer comes first and keeps running during a pause. The pause returns before the
// countdown, so the skill's timing stands still until it is over.
void SkillController::Update() {
    const float dt = engine::Time::deltaTime();
    EmploySoldiers(dt);
    if (mIsPause) {
        mPauseDeltaTime += dt;
        if (mPauseDeltaTime >= mPauseTime) {
            mIsPause = false;
            mPauseDeltaTime = 0;
            if (enemyCtrl && enemyCtrl->anim) enemyCtrl->anim->ResumeAction();
        }
        return;
    }
    if (!mUpdateCheck || !mMonster || mMonster->IsDead) return;
    mCoolTimeDelta -= dt;
    // The countdown must drop below zero. It starts at 0, so a fresh skill begins at the first
    // update with time in it.
    if (mCoolTimeDelta >= 0) return;
    if (!mSkillQueue.empty()) {
        auto skill = mSkillQueue.front();
        mSkillQueue.pop_front();
        // The attack's own events may end the skills (the monster blows itself up): keep it alive meanwhile.
        auto cur = mCurSkill;
        if (cur) SetLifeBarState(*cur, true);
        if (anim && cur) anim->PlayAttack(cur->skillData.skillaction());
        mCoolTimeDelta = skill->GetActionDuring();
        // A movable skill lets the monster walk at the skill's own speed during its action; the
        // closing turn below stops that walk.
        if (cur && cur->skillData.movable() && enemyCtrl && !mMonster->IsDead)
            enemyCtrl->ResumePathfinding(false, cur->skillData.movespeed());
        return;
    }
    if (!mCurSkill) return;
    if (mCurSkill->skillData.movable() && enemyCtrl) enemyCtrl->StopPathfinding();
    SetLifeBarState(*mCurSkill, false);
    // Read before GetNextSkill replaces or clears the current skill, since the wait belongs to the
    // one just finished.
    const float cool = mCurSkill->GetCoolTime();
    mCurSkill = GetNextSkill();
    if (mCurSkill) {
        mSkillQueue.push_back(mCurSkill);
        ApplyHeroType(*mCurSkill);
        mCoolTimeDelta = cool;
    } else {
        mUpdateCheck = false;
        mCoolTimeDelta = 0;
        // With no skill left the monster goes back to its ordinary walk.
        if (enemyCtrl) enemyCtrl->ResumePathfinding(true, 0);
    }
}

// Sends off the bullets of the current skill. Only a skill that has none and is meant for the
// monster itself goes on to heal.
void SkillController::EmitBullet() {
    if (!mMonster || !mCurSkill) return;
    // The shot can end the skills on the way (a monster that blows itself up dies of it): the skill stays
    // alive to the end of the call, and a dead monster heals nothing.
    const std::shared_ptr<SkillObj> skill = mCurSkill;
    skill->CreateAttackBullet(*mMonster);
    if (!skill->bulletCtrlList.empty()) {
        for (auto& bullet : skill->bulletCtrlList)
            if (bullet) bullet->FlyBullet(skill->GetDamage());
        return;
    }
    if (mMonster->IsDead || !mCurSkill || !skill->ForMyself()) return;
    // A heal adds life up to the monster's full life; it never takes life away from a monster that has more.
    const int old = mMonster->Life();
    const int full = std::max(mMonster->MaxLife, skill->MaxHp);
    // At least 1 point is healed, up to the larger of the two maxima. With maxima of 100 and 80, a
    // life of 95 and a treatment of 20 give 100; a life of 120 stays at 120.
    const int healed = std::max(old, std::min(full, old + std::max(1, skill->GetTreatment())));
    mMonster->setLife(healed);
    if (auto* hits =
            mMonster->gameObject ? mMonster->gameObject->GetComponent<BeAttackController>() : nullptr)
        hits->TreatmentMyself(healed - old);
}

// Stops what is running and queued but keeps the sorted lists, so new skills can still be
// launched.
void SkillController::DestroyAll() {
    mCoolTimeDelta = 0;
    mUpdateCheck = false;
    mCurSkill.reset();
    mSkillQueue.clear();
    if (auto* fx = GetComponent<SkillEffects>()) fx->DestroyAll();
}

// Starts the attack that LaunchSkill left waiting. Clearing isReadyToAttack uses up the signal, so
// a second one does nothing until another attack is launched.
void SkillController::OnZombieWalkToAttack() {
    if (!mMonster || mMonster->IsDead || mUpdateCheck || !isReadyToAttack) return;
    // The signal carries no monster: only a zombie that is walking now takes it as its own.
    if (!anim || !anim->Walking()) return;
    isReadyToAttack = false;
    mUpdateCheck = true;
}

ENGINE_COMPONENT_TYPES(SkillController) {
    engine::ComponentTypes::Define<SkillController>("SkillController")
        .Base<engine::Component>()
        .Field("mPauseTime", &SkillController::mPauseTime);
}
