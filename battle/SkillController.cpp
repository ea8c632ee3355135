#include "battle/SkillController.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRoomManager.h"
#include "battle/HpBars.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/SkillBullet.h"
#include "battle/SkillEffects.h"
#include "data/MonsterRows.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Messenger.h"
#include "game/GameRandom.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

SkillObj::SkillObj(const TargetObject& monster, const tarnix::data::MonsterSkillData& skill,
                   engine::Vector3 playerPos)
    : skillData(skill), mCurLanuchNum(skill.launchnumber()) {
    // A skill without bullets neither shoots nor heals: it keeps no values of the monster.
    if (monster.gameObject && skill.bullets_size() > 0) {
        MaxHp = monster.Life();
        mBaseDamage = monster.BaseDamage;
        mPlayerPos = playerPos;
    }
}

int SkillObj::GetDamage() const {
    return tarnix::MonsterRows::SkillDamage(skillData, mBaseDamage);
}

int SkillObj::GetTreatment() const {
    return tarnix::MonsterRows::SkillTreatment(skillData, MaxHp);
}

std::vector<int> SkillObj::GetDefences() const {
    return tarnix::MonsterRows::SkillDefences(skillData, MaxHp);
}

namespace {

bool IsZombieType(const TargetObject& t) {
    return t.monsterType == tarnix::data::Zombie || t.monsterType == tarnix::data::ZombieBoss;
}

}  // namespace

void SkillObj::CreateBullet(int bulletId, TargetObject& monster, engine::Vector3 playerPos,
                            bool createAttack) {
    if (bulletId <= 0) return;
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return;
    const auto& rows = design->root().skillbulletdatas();
    auto it = rows.find(bulletId);
    if (it == rows.end()) return;
    const tarnix::data::SkillBulletData& data = it->second;
    engine::Transform* attach = monster.gameObject && !data.bornattach().empty()
                                    ? monster.gameObject->transform().Find(data.bornattach())
                                    : nullptr;
    if (data.bullettargetid() < 1 || data.bornattach().empty()) {
        if (!createAttack) return;
        if (data.bullettype() == tarnix::data::HideBullet) {
            engine::Messenger::Broadcast("HIT_PLAYER", GetDamage(), IsZombieType(monster));
        } else if (data.bullettype() == tarnix::data::HideBoomBullet) {
            if (monster.gameObject)
                SkillBulletController::HiddenBulletEffect(data.hitsound(), data.hiteffect(),
                                                          data.hiteffectattach(),
                                                          &monster.gameObject->transform());
            const auto& monsters = design->root().monsterdatas();
            auto m = monsters.find(monster.DropTargetID);
            if (m != monsters.end()) {
                const int damage = static_cast<int>(
                    std::ceil(m->second.boomattackparam() * 0.01 * GetDamage() + m->second.basedamage()));
                monster.KilledWithRadius(monster.mRound, damage, m->second.boomradius());
                engine::Messenger::Broadcast("HIT_PLAYER", GetDamage(), IsZombieType(monster));
            }
            monster.Killed(0, monster.mRound, monster.Life());
        }
        return;
    }
    const bool defence = data.bullettype() == tarnix::data::DefenceBullet;
    const bool shot =
        data.bullettype() == tarnix::data::NormalBullet || data.bullettype() == tarnix::data::BoomBullet;
    if (!attach || !(defence || (shot && createAttack))) return;
    auto target = defence ? monster.CreateDefenceBullet(data.bullettargetid(), attach)
                          : monster.CreateAttackBullet(data.bullettargetid(), attach);
    auto* ctrl = target ? dynamic_cast<SkillBulletController*>(target->animPlayer()) : nullptr;
    if (!ctrl) return;
    SkillBulletObj obj;
    obj.bulletData = data;
    obj.TargetPlayerPos = playerPos;
    if (defence) obj.bulletDefanceList = GetDefences();
    ctrl->BulletObj = std::move(obj);
    bulletCtrlList.emplace_back(ctrl);
}

void SkillObj::CreateDefenceBullets(TargetObject& monster) {
    if (!monster.gameObject) return;
    for (int id : skillData.bullets()) CreateBullet(id, monster, mPlayerPos, false);
}

void SkillObj::CreateAttackBullet(TargetObject& monster) {
    bulletCtrlList.clear();
    const int n = skillData.bullets_size();
    if (n == 0) return;
    CreateBullet(skillData.bullets(n == 1 ? 0 : GameRandom::Get().Range(0, n)), monster, mPlayerPos, true);
}

void SkillController::Awake() {
    if (!enemyCtrl) enemyCtrl = GetComponent<EnemyController>();
    if (!anim) anim = GetComponent<MonsterAnimController>();
    engine::Messenger::MarkAsPermanent("ZOMBIE_READY_TO_ATTACK");
    zombieSignal_ = engine::Messenger::Listen("ZOMBIE_READY_TO_ATTACK", [this] { OnZombieWalkToAttack(); });
}

void SkillController::OnDestroy() {
    zombieSignal_ = {};
}

void SkillController::Init(TargetObject* monster) {
    mMonster = monster;
    // The target asks the skills whether a hit may hurt.
    if (monster) {
        engine::Ref<SkillController> self(this);
        monster->isInvincible = [self] { return self && self->IsInvincible(); };
    }
    ParseSkill();
    mEmploySoldierTime = kEmploySoldierFirst;
}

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

bool SkillController::LaunchFrom(const std::vector<tarnix::data::MonsterSkillData>& list) {
    if (list.empty()) return false;
    LaunchSkill(list[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(list.size())))],
                {});
    return true;
}

void SkillController::UseBeginSkill() {
    UseBeginSkillLaunched();
}

bool SkillController::UseBeginSkillLaunched() {
    if (!LaunchFrom(mBeginSkillList)) return false;
    TargetManager* mgr = mMonster ? mMonster->mTargetMgr : nullptr;
    RefillDefenceBullets(mgr && mgr->sources.curRound ? mgr->sources.curRound()
                                                      : (mMonster ? mMonster->mRound : 0));
    return true;
}

void SkillController::RefillDefenceBullets(int round) {
    TargetManager* mgr = TargetManager::Instance();
    if (!mgr) return;
    for (auto& t : mgr->GetRoundTargets(round)) {
        auto* ctrl = t->targetCtrl();
        if (!ctrl || ctrl->TcType != ObstacleType::KPMonsterBullet) continue;
        auto* bullet = dynamic_cast<SkillBulletController*>(t->animPlayer());
        if (!bullet || !bullet->IsDefenceBullet()) continue;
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

void SkillController::PauseSkill() {
    if (mCurSkill && mCurSkill->skillData.interruptskill() > 0) {
        mIsPause = true;
        if (enemyCtrl && enemyCtrl->anim) enemyCtrl->anim->PauseAction();
    }
}

bool SkillController::IsInvincible() const {
    return mCurSkill && mCurSkill->skillData.herotype() == tarnix::data::Invincible;
}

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
    mCurSkill->bulletCtrlList.clear();
    mCurSkill->CreateDefenceBullets(*mMonster);
    return mCurSkill;
}

void SkillController::EmploySoldiers(float dt) {
    if (!mMonster || mMonster->IsDead || mEmploySoldierTime <= 0) return;
    if (mMonster->monsterType != tarnix::data::Boss && mMonster->monsterType != tarnix::data::ZombieBoss)
        return;
    mEmploySoldierTimeDelta += dt;
    if (mEmploySoldierTimeDelta <= mEmploySoldierTime) return;
    mEmploySoldierTimeDelta = 0;
    BattleRoomManager& run = BattleRoomManager::Instance();
    const tarnix::StageView* stage = run.stage();
    if (!stage) return;
    TargetManager* mgr = mMonster->mTargetMgr ? mMonster->mTargetMgr : TargetManager::Instance();
    const int round = mgr && mgr->sources.curRound ? mgr->sources.curRound() : mMonster->mRound;
    const int remain = mgr ? mgr->GetRemainEnemys(round) : 0;
    if (remain < stage->row->sametimemaxmonstercount()) {
        mEmploySoldierTime = static_cast<float>(stage->row->bossemploysoldier());
        for (int id : run.GetBossSoldierList()) mMonster->CreateBossSoldier(id);
        MonsterHits::ShowCurEnemy();
    } else {
        mEmploySoldierTime = kEmploySoldierRetry;
    }
}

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
    if (mCoolTimeDelta >= 0) return;
    if (!mSkillQueue.empty()) {
        auto skill = mSkillQueue.front();
        mSkillQueue.pop_front();
        // The attack's own events may end the skills (the monster blows itself up): keep it alive meanwhile.
        auto cur = mCurSkill;
        if (cur) SetLifeBarState(*cur, true);
        if (anim && cur) anim->PlayAttack(cur->skillData.skillaction());
        mCoolTimeDelta = skill->GetActionDuring();
        if (cur && cur->skillData.movable() && enemyCtrl && !mMonster->IsDead)
            enemyCtrl->ResumePathfinding(false, cur->skillData.movespeed());
        return;
    }
    if (!mCurSkill) return;
    if (mCurSkill->skillData.movable() && enemyCtrl) enemyCtrl->StopPathfinding();
    SetLifeBarState(*mCurSkill, false);
    const float cool = mCurSkill->GetCoolTime();
    mCurSkill = GetNextSkill();
    if (mCurSkill) {
        mSkillQueue.push_back(mCurSkill);
        ApplyHeroType(*mCurSkill);
        mCoolTimeDelta = cool;
    } else {
        mUpdateCheck = false;
        mCoolTimeDelta = 0;
        if (enemyCtrl) enemyCtrl->ResumePathfinding(true, 0);
    }
}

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
    const int healed = std::max(old, std::min(full, old + std::max(1, skill->GetTreatment())));
    mMonster->setLife(healed);
    if (auto* hits =
            mMonster->gameObject ? mMonster->gameObject->GetComponent<BeAttackController>() : nullptr)
        hits->TreatmentMyself(healed - old);
}

void SkillController::DestroyAll() {
    mCoolTimeDelta = 0;
    mUpdateCheck = false;
    mCurSkill.reset();
    mSkillQueue.clear();
    if (auto* fx = GetComponent<SkillEffects>()) fx->DestroyAll();
}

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
