/*
 * Implements the timed buffs a monster carries, the BuffManager that runs them and the
 * BuffAttachManager that picks who gets them. AttachBuff calls AddBuff on each living target's
 * manager, which builds the buff for the row's type and starts it; Update then ticks it until
 * IsAlive turns false. Speed, attack and dodge buffs take back in OnStop what OnStart added, while
 * cure and damage buffs work in counted ticks. Sound and damage go out through BattleHooks.
 */
#include "battle/Buffs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/EnemyController.h"
#include "data/MonsterRows.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "frame/Game.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

namespace {

// A copy: the design data the row came from may go before the caller is done with it.
std::optional<tarnix::data::SkillBuffData> Row(int id) {
    auto design = BattleRoomManager::Instance().Design();
    // Missing design data and an unknown id look the same to callers: both give an empty result.
    if (!design) return std::nullopt;
    const auto& rows = design->root().skillbuffdatas();
    auto it = rows.find(id);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

// The speed lives in two places, the target and its EnemyController, and both have to be told or
// the walk would keep its old pace.
void SetMoveSpeed(TargetObject& t, float speed) {
    t.MoveSpeed = speed;
    if (t.gameObject)
        if (auto* walk = t.gameObject->GetComponentInChildren<EnemyController>()) walk->ResetMoveSpeed(speed);
}

}  // namespace

BaseBuff::BaseBuff(int serial, const tarnix::data::SkillBuffData& row, TargetObject* carrier)
    : BuffSrl(serial), mTimeStart(engine::Time::time()), BuffData(row), mMonster(carrier) {}

// Lifetime is counted from construction and set by the row's during() alone; durtion plays no part
// here. A buff made at time 10 with during 3 is alive until just before 13, and one with during 0
// is over at its first check.
bool BaseBuff::IsAlive() const {
    return engine::Time::time() - mTimeStart < BuffData.during();
}

void BaseBuff::OnStart() {
    // mSound is filled in only when the sound is really requested, so OnStop and OnDestroy have
    // nothing to stop for a silent buff.
    if (mMonster && !BuffData.soundname().empty() && SoundController::IsSoundOn()) {
        mSound = BuffData.soundname();
        if (const auto& play = BattleHooks::Get().playSound) play(mSound);
    }
    if (BuffData.during() > 0) durtion = BuffData.during();
    // A tick count overrides during() as the effect's minimum time: 5 ticks at an interval of 0.5
    // give 2.5.
    if (BuffData.damagecount() > 0)
        durtion = BuffData.damageinterval() * static_cast<float>(BuffData.damagecount());
    PlayEffect(BuffData.effectname(), BuffData.effectattach());
}

void BaseBuff::PlayEffect(const std::string& name, const std::string& attach) {
    if (!mMonster || name.empty() || !mMonster->gameObject) return;
    engine::Transform* at = nullptr;
    // The attach name may be the model root itself or a node that Find looks up below it; with an
    // empty name, at stays null.
    if (!attach.empty()) {
        engine::Transform& model = mMonster->gameObject->transform();
        at = model.name() == attach ? &model : model.Find(attach);
    }
    auto* blueprint = engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + name);
    if (!blueprint) return;
    mEffect = engine::Instantiate(blueprint, at, false);
    if (!mEffect) return;
    mEffect->transform().setLocalPosition({});
    mEffect->transform().setLocalScale({1, 1, 1});
    mEffect->transform().setLocalRotation(engine::Quaternion::identity());
    // The effect lives at least as long as its longest particle system plays.
    for (auto* ps : mEffect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Play();
        durtion = std::max(durtion, ps->main().duration);
    }
    // The delayed call captures the effect and not this, since the buff may be removed and freed
    // before the time is up.
    engine::GameObject* effect = mEffect;
    mCall = tarnix::Game::DelayedCall([effect] { engine::Destroy(effect); }, durtion);
}

// Ends the sound but leaves the effect to its delayed call, so particles can play on after the
// buff itself is gone.
void BaseBuff::OnStop() {
    const auto& stop = BattleHooks::Get().stopSound;
    if (mMonster && !mSound.empty() && stop) stop(mSound);
}

void BaseBuff::OnDestroy() {
    const auto& stop = BattleHooks::Get().stopSound;
    if (!mSound.empty() && stop) stop(mSound);
    // The pending call is cancelled before the effect is destroyed here, or it would later try to
    // destroy the same object again.
    if (mCall) tarnix::Game::CancelCall(mCall);
    if (mEffect) engine::Destroy(mEffect);
    mEffect = nullptr;
}

void MoveSpeedBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    // The amount is worked out once from the current speed, earlier buffs included, and kept so
    // that OnStop subtracts exactly that. With speed 5 and an amount of 2 the monster moves at 7;
    // if another buff adds 1 meanwhile, stopping this one leaves 6.
    mAddSpeed = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->MoveSpeed);
    SetMoveSpeed(*mMonster, mMonster->MoveSpeed + mAddSpeed);
}

void MoveSpeedBuff::OnStop() {
    BaseBuff::OnStop();
    if (mMonster) SetMoveSpeed(*mMonster, mMonster->MoveSpeed - mAddSpeed);
    // Clearing the amount makes a repeated OnStop subtract nothing.
    mAddSpeed = 0;
}

void AttackBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    // Stored for the same reason as the speed amount: recomputing it in OnStop from the raised
    // damage could give a different number.
    mAddDamage = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->BaseDamage);
    mMonster->BaseDamage += mAddDamage;
}

void AttackBuff::OnStop() {
    BaseBuff::OnStop();
    if (mMonster) mMonster->BaseDamage -= mAddDamage;
    mAddDamage = 0;
}

void DodgeBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    mAddDodge = tarnix::MonsterRows::BuffAttributeAmount(BuffData, mMonster->CurDodge);
    mMonster->AddDodge(mAddDodge);
}

void DodgeBuff::OnStop() {
    BaseBuff::OnStop();
    if (mMonster) mMonster->ReduceDodge(mAddDodge);
    mAddDodge = 0;
}

void CureBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    // The first heal comes at once, on top of the counted ticks, and is rounded up: 2.1 restores 3
    // life.
    if (BuffData.firstdamage() > 0) mMonster->AddLife(static_cast<int>(std::ceil(BuffData.firstdamage())));
    mLastBuffTime = engine::Time::time();
    mCurDamageCount = BuffData.damagecount();
}

// Heals at most once per call. The next wait starts from the actual tick time, so with interval 1
// a tick that lands at 1.2 puts the next one at 2.2 or later, not at 2.
void CureBuff::OnUpdate() {
    if (!mMonster || mCurDamageCount < 1) return;
    const float now = engine::Time::time();
    if (now - mLastBuffTime < BuffData.damageinterval()) return;
    mLastBuffTime = now;
    mMonster->AddLife(tarnix::MonsterRows::BuffHealTick(BuffData, mMonster->MaxLife));
    --mCurDamageCount;
}

void CureBuff::OnStop() {
    BaseBuff::OnStop();
    mCurDamageCount = 0;
}

// Dereferences mMonster, so callers check it first. With no dealDamage hook set nothing is dealt,
// yet the ticks still count down.
void DotBuff::Deal(int damage) {
    if (const auto& deal = BattleHooks::Get().dealDamage) deal(*mMonster, damage);
}

void DotBuff::OnStart() {
    BaseBuff::OnStart();
    if (!mMonster) return;
    if (BuffData.firstdamage() > 0) Deal(static_cast<int>(std::ceil(BuffData.firstdamage())));
    // Starting the clock here puts the first counted tick one full interval after the start. A row
    // with firstdamage above 0 and damagecount 3 can therefore strike four times.
    mLastBuffTime = engine::Time::time();
    mCurDamageCount = BuffData.damagecount();
}

void DotBuff::OnUpdate() {
    if (!mMonster || mCurDamageCount < 1) return;
    const float now = engine::Time::time();
    if (now - mLastBuffTime < BuffData.damageinterval()) return;
    mLastBuffTime = now;
    // Each tick is computed from the attack value handed to AddBuff, so later changes to the
    // player's attack don't reach a running buff.
    Deal(tarnix::MonsterRows::BuffDamageTick(BuffData, mPlayerAttack));
    --mCurDamageCount;
}

void DotBuff::OnStop() {
    BaseBuff::OnStop();
    mCurDamageCount = 0;
}

// An unknown id or buff type is logged and returns false before the list is touched. The type
// check for NoAdd reads mBuffTypeList, which is why every successful add must finish with
// UpdateAttributes.
bool BuffManager::AddBuff(int buffId, int playerAttack) {
    const auto row = Row(buffId);
    if (!row) {
        engine::Debug::LogError("BuffManager AddBuff buffID is not exist :" + std::to_string(buffId));
        return false;
    }
    if (row->overlay() == tarnix::data::NoAdd && HasBuffID(row->bufftype())) return false;
    const int serial = GenSrl();
    std::shared_ptr<BaseBuff> buff;
    switch (row->bufftype()) {
        case tarnix::data::MoveSpeed:
            buff = std::make_shared<MoveSpeedBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::BaseAttack:
            buff = std::make_shared<AttackBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Dodge:
            buff = std::make_shared<DodgeBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Cure:
            buff = std::make_shared<CureBuff>(serial, *row, mMonster);
            break;
        case tarnix::data::Poison:
        case tarnix::data::Fire:
            buff = std::make_shared<DotBuff>(serial, *row, mMonster, playerAttack);
            break;
        case tarnix::data::Ice:
            buff = std::make_shared<IceBuff>(serial, *row, mMonster, playerAttack);
            break;
        default:
            engine::Debug::LogError("BuffManager AddBuff has unknown bufftype");
            engine::Debug::LogError("BuffManager AddBuff create budd is null :" + std::to_string(buffId));
            return false;
    }
    if (!mBuffDict.count(serial)) {
        BaseBuff* raw = buff.get();
        mBuffDict[serial] = raw;
        mBuffList.push_back(std::move(buff));
        raw->OnStart();
    }
    UpdateAttributes();
    return true;
}

bool BuffManager::HasBuffID(int buffType) const {
    return std::find(mBuffTypeList.begin(), mBuffTypeList.end(), buffType) != mBuffTypeList.end();
}

void BuffManager::UpdateAttributes() {
    IsAllowMove = true;
    IsInvincible = false;
    mBuffTypeList.clear();
    for (const auto& b : mBuffList) {
        // HasBuffID searches the list being rebuilt in this loop, which keeps each type in it
        // once.
        if (!HasBuffID(b->BuffData.bufftype())) mBuffTypeList.push_back(b->BuffData.bufftype());
        if (!b->AllowMove()) IsAllowMove = false;
        if (b->Invincible()) IsInvincible = true;
    }
}

void BuffManager::RemoveBuff(BaseBuff* buff) {
    auto it =
        std::find_if(mBuffList.begin(), mBuffList.end(), [buff](const auto& b) { return b.get() == buff; });
    if (it == mBuffList.end()) return;
    std::shared_ptr<BaseBuff> owned = std::move(*it);
    // List and dictionary entries go before OnStop runs, and UpdateAttributes comes last so that
    // the flags no longer count this buff.
    mBuffList.erase(it);
    mBuffDict.erase(owned->BuffSrl);
    owned->OnStop();
    UpdateAttributes();
}

void BuffManager::Update() {
    if (!mMonster) return;
    for (auto it = mBuffList.begin(); it != mBuffList.end();) {
        auto next = std::next(it);
        BaseBuff* buff = it->get();
        // OnUpdate runs before the lifetime check, so a tick that falls due in the same frame as
        // the expiry still lands.
        buff->OnUpdate();
        if (!buff->IsAlive()) RemoveBuff(buff);
        it = next;
    }
}

void BuffManager::DestroyAll() {
    for (auto& b : mBuffList) b->OnDestroy();
    // Old serials are dropped from the dictionary before the counter returns to 0, so a reused
    // serial can't meet a stale entry and be refused by AddBuff.
    mBuffDict.clear();
    mBuffList.clear();
    mBuffTypeList.clear();
    mBuffSrl = 0;
}

BuffAttachManager& BuffAttachManager::Instance() {
    static BuffAttachManager mgr;
    return mgr;
}

namespace {

BuffManager* ManagerOf(TargetObject& t) {
    return t.gameObject ? t.gameObject->GetComponentInChildren<BuffManager>() : nullptr;
}

}  // namespace

// Returns true when a target was found, even if it is dead, has no BuffManager or its AddBuff
// refuses.
bool BuffAttachManager::AttachBuff(int buffId, const std::vector<TargetObject*>& monsters,
                                   TargetObject* emitter, int playerAttack) {
    auto found = FindMonster(buffId, monsters, emitter);
    for (TargetObject* m : found)
        if (m && !m->IsDead)
            if (BuffManager* mgr = ManagerOf(*m)) mgr->AddBuff(buffId, playerAttack);
    return !found.empty();
}

std::vector<TargetObject*> BuffAttachManager::FindMonster(int buffId,
                                                          const std::vector<TargetObject*>& monsters,
                                                          TargetObject* emitter) {
    const auto row = buffId > 0 ? Row(buffId) : std::nullopt;
    if (!row || !emitter) return {};
    if (row->bufftarget() == tarnix::data::MySelf) return {emitter};
    const bool others = row->bufftarget() != tarnix::data::AllMonster;
    auto position = [](TargetObject& t) {
        return t.gameObject ? t.gameObject->transform().position() : engine::Vector3{};
    };
    std::vector<TargetObject*> out;
    for (TargetObject* m : monsters) {
        if (!m) continue;
        if (others && m->ID() == emitter->ID()) continue;
        BuffManager* mgr = ManagerOf(*m);
        // Carriers of the same buff type are passed over whatever the row's overlay says, so
        // stacking through this path doesn't happen for the kinds filtered here.
        if (!mgr || mgr->HasBuffID(row->bufftype())) continue;
        if ((position(*m) - position(*emitter)).magnitude() < row->radius()) out.push_back(m);
    }
    // OneMonster draws at random from those that passed every test; the emptiness check keeps
    // Range from being asked for an index into nothing.
    if (row->bufftarget() == tarnix::data::OneMonster && !out.empty())
        return {out[static_cast<std::size_t>(GameRandom::Get().Range(0, static_cast<int>(out.size())))]};
    return out;
}

ENGINE_COMPONENT_TYPES(BuffManager) {
    engine::ComponentTypes::Define<BuffManager>("BuffManager").Base<engine::Component>();
}
