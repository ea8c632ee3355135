/*
 * Holds the shared steps for a monster being hit or killed, along with the lookups they need.
 * RefreshHit updates the hp bar and asks for a damage number, StopOnDeath shuts down the parts of
 * a dead monster, and CountKill credits the player and refreshes the enemy display. The parts are
 * found by searching the target's object or the current PracticeShootView at the moment of use, so
 * a missing one mostly just skips its step.
 */
#include "battle/MonsterHits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/BattleRoomManager.h"
#include "battle/BlastingPromptCtrl.h"
#include "battle/EnemyController.h"
#include "battle/IFightTexts.h"
#include "battle/IMonsterHpBar.h"
#include "battle/PracticeShootView.h"
#include "battle/SkillController.h"
#include "battle/UIRoomManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/SoundController.h"
#include "match/ShootMediator.h"
#include "shooting/PlayerInfo.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using tarnix::data::MonsterType;

namespace BattleMatch {

PracticeShootView* View() {
    return engine::FindObjectOfType<PracticeShootView>();
}

// Gives null while there is no view or no mediator, so callers have to check the result.
PlayerInfo* Player() {
    PracticeShootView* view = View();
    return view && view->mMediator ? view->mMediator->CurPlayer().get() : nullptr;
}

}  // namespace BattleMatch

namespace MonsterHits {

// Null means either that the design data is not available or that it has no row for the target's
// ID.
const tarnix::data::MonsterData* Row(const TargetObject& target) {
    auto design = BattleRoomManager::Instance().Design();
    if (!design) return nullptr;
    const auto& rows = design->root().monsterdatas();
    auto it = rows.find(target.m_targetData.ID);
    return it == rows.end() ? nullptr : &it->second;
}

const tarnix::data::MonsterData* RowOrLog(const TargetObject& target, const char* handler) {
    const auto* row = Row(target);
    if (!row)
        engine::Debug::Log(std::string("BeAttackController ") + handler +
                           " targetID is not exist :" + std::to_string(target.m_targetData.ID));
    return row;
}

IMonsterHpBar* HpBar(const TargetObject& t) {
    return t.gameObject ? t.gameObject->GetComponentInChildren<IMonsterHpBar>(true) : nullptr;
}

// Numbers monsters that share an ID by their place in the manager's list. With IDs 7, 9, 7 the
// first is "7" and the third "7#2". A target that is not in the list, or has no manager, gets the
// plain ID.
std::string Name(const TargetObject& target) {
    const int id = target.m_targetData.ID;
    int nth = 0;
    bool found = false;
    if (target.mTargetMgr)
        for (const auto& other : target.mTargetMgr->targets) {
            if (!other || other->m_targetData.ID != id) continue;
            ++nth;
            if (other.get() == &target) {
                found = true;
                break;
            }
        }
    return found && nth > 1 ? fmt::format("{}#{}", id, nth) : std::to_string(id);
}

bool IsBattleMonster(const TargetObject* target) {
    auto* ctrl = target ? target->targetCtrl() : nullptr;
    return ctrl && ctrl->TcType == ObstacleType::KPMonster;
}

// The target's gameObject must be set, as it is used here without a check.
void PauseOnHit(TargetObject& target, const tarnix::data::MonsterData& row) {
    if (auto* walk = target.gameObject->GetComponent<EnemyController>())
        walk->PauseMoving(static_cast<float>(row.interruptanim()));
    if (auto* skills = target.gameObject->GetComponent<SkillController>()) skills->PauseSkill();
}

namespace {

SkillController* Skills(const TargetObject& t) {
    return t.gameObject ? t.gameObject->GetComponent<SkillController>() : nullptr;
}

// Searches below the view's object on each call and gives null when no view exists.
template <class T>
T* InView() {
    PracticeShootView* view = BattleMatch::View();
    return view ? view->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

// The typeShows callback lets each caller choose the monster types that react. A target that is
// invincible or has no SkillController shows neither a bar change nor a number.
void RefreshHit(TargetObject& target, ShootResult* result, ShootData* data, int life,
                bool (*typeShows)(MonsterType)) {
    auto* ctrl = target.targetCtrl();
    if (!ctrl || ctrl->TcType != ObstacleType::KPMonster || !typeShows(target.monsterType)) return;
    SkillController* skills = Skills(target);
    if (!skills || skills->IsInvincible()) return;
    if (IMonsterHpBar* bar = HpBar(target)) bar->OnAttacked(life);
    if (auto* texts = InView<IFightTexts>()) texts->CreatFloatText(result, data, &target);
}

// Expects target.gameObject to be set. The bar, the walker, the skills and the blast sign are each
// told only if present, so one routine serves monsters with different parts.
void StopOnDeath(TargetObject& target) {
    // The body plays its death on, but its colliders would take (and stop) the shots meant for the living.
    if (tarnix::TargetController* ctrl = target.targetCtrl()) ctrl->ActiveCollider(false);
    if (IMonsterHpBar* bar = HpBar(target)) bar->OnDie();
    if (auto* walk = target.gameObject->GetComponent<EnemyController>()) walk->OnDie();
    if (SkillController* skills = Skills(target)) skills->DestroyAll();
    if (BlastingPromptCtrl* sign = BlastingPromptCtrl::Of(target)) sign->OnExplode();
    if (BattleRoomManager::Instance().UnlimitedFirepower())
        morlen::Utils::PlayEffectWithName("Blueprints/Effect/GoldExplodEffect",
                                          target.gameObject->transform().position(), 0);
}

// The display is refreshed even when there is no player to credit.
void CountKill() {
    if (PlayerInfo* player = BattleMatch::Player()) ++player->kill;
    ShowCurEnemy();
}

void ShowCurEnemy() {
    if (auto* strip = InView<UIRoomManager>()) strip->ShowCurEnemy();
}

void PlayDeathFx(engine::GameObject* fx, float delay) {
    if (!fx) return;
    // The effect may be destroyed during the delay, so the callback holds a Ref and checks it
    // instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> ref(fx);
    tarnix::Game::DelayedCall(
        [ref] {
            if (!ref) return;
            float longest = 0;
            for (auto* ps : ref->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                ps->Play();
                // The object must outlast its longest system: durations of 0.8 and 2 seconds
                // remove it after 2. Without particle systems the removal delay is 0.
                longest = std::max(longest, ps->main().duration);
            }
            engine::Destroy(ref.get(), longest);
        },
        delay);
}

bool SoundOn() {
    return SoundController::IsSoundOn();
}

void PlaySound(const std::string& name) {
    const auto& play = BattleHooks::Get().playSound;
    if (!name.empty() && play) play(name);
}

}  // namespace MonsterHits

// Prefers the manager's live round; without a manager or a curRound source it falls back to the
// round stored on the target.
int MonsterHits::CurrentWave(const TargetObject& t) {
    TargetManager* mgr = t.mTargetMgr;
    return mgr && mgr->sources.curRound ? mgr->sources.curRound() : t.mRound;
}
