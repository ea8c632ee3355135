/*
 * Plays out what happens when a monster is hit or dies. A hit shows its reaction and may set off a
 * bomb the monster carries; death first settles the consequences for the monster's type, such as
 * drops, blasts or a swarm, and then lets the row's dead event decide how the body goes.
 * hasBeenBoomKilled ties the two together: a carrier killed by its own bomb earns no headshot or
 * floating text when its death is handled. Start records the loose pieces that BreakUp later
 * throws.
 */
#include "battle/BeAttackController.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/AwardRoomManager.h"
#include "battle/BattleRoomManager.h"
#include "battle/DropGroupManager.h"
#include "battle/EnemyController.h"
#include "battle/HornetController.h"
#include "battle/IFightTexts.h"
#include "battle/ItemTips.h"
#include "battle/MonsterAnimController.h"
#include "battle/MonsterHits.h"
#include "battle/N2Controller.h"
#include "battle/PracticeShootView.h"
#include "battle/SkillBulletController.h"
#include "data/ItemRows.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "game/GameRandom.h"
#include "screens/AutoRotation.h"
#include "screens/DisplayManager.h"
#include "shooting/PlayerInfo.h"
#include "shooting/Shooter.h"
#include "shooting/effects/AnimatSoundEvent.h"
#include "shooting/effects/FPSParticleSystemScaler.h"
#include "shooting/effects/FantasiticSkyBox.h"
#include "shooting/effects/WindEffect.h"
#include "shooting/effects/WoodBreakEffectController.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using tarnix::data::MonsterType;

namespace {

bool EnemyOrBoss(MonsterType t) {
    return t == tarnix::data::Enemy || t == tarnix::data::Boss;
}

}  // namespace

void BeAttackController::Start() {
    // Index 1 is the sound for appearing, hence the test for more than one. DeadEvent uses index 0
    // for an award, and BreakUp picks from the list at random.
    if (splashSounds.size() > 1 && MonsterHits::SoundOn()) MonsterHits::PlaySound(splashSounds[1]);
    const int pieces = partsInnerRoot ? partsInnerRoot->transform().childCount() : 0;
    for (int i = 0; i < pieces; ++i) {
        engine::Transform* piece = partsInnerRoot->transform().GetChild(i);
        mOrigPositions[piece] = piece->localPosition();
        mOrigRotations[piece] = piece->localRotation();
    }
    // A model without loose pieces has nothing to throw, so BreakUp shows the wood effect instead.
    useBreakEffect = pieces == 0;
}

// Returns 0 on every path; the outcome lies in the side effects.
float BeAttackController::hit(ShootResult* result, ShootData* data, int life) {
    if (!result || !targetObj) return 0;
    TargetObject& t = *targetObj;
    if (const auto* row = MonsterHits::RowOrLog(t, "hit")) {
        // Score 2 on a bomb carrier sets the bomb off. The carrier is killed inside that call, so
        // the ordinary reaction is skipped.
        if (result->hitScore == 2 && t.DropTargetID > 0 && CheckBoomInHand(data, row->droptargetid(), true))
            return 0;
        if (row->monstertype() == tarnix::data::AttackFly) {
            engine::Rigidbody* body =
                partsOuterRoot ? partsOuterRoot->GetComponentInChildren<engine::Rigidbody>(true) : nullptr;
            if (body) {
                body->setUseGravity(true);
                // A kinematic body ignores forces, so this has to be switched off before the push.
                body->setIsKinematic(false);
                engine::Vector3 away = body->transform().position() - result->hitRealPos;
                // Scales the direction to length 1, unless the body sits almost on the hit point,
                // where the division would blow up.
                if (away.magnitude() > 1e-4f) away = away * (1 / away.magnitude());
                body->AddForceAtPosition(away * defaultExplosionForce, result->hitRealPos);
            }
        } else if (row->monstertype() == tarnix::data::Enemy) {
            MonsterHits::PauseOnHit(t, *row);
        }
    }
    // Also runs when the row is missing, so such a hit still gets its refresh.
    MonsterHits::RefreshHit(t, result, data, life, EnemyOrBoss);
    return 0;
}

// Returns true only if bombId names a row of type Blast, and the blast has then been dealt around
// the carrier. A hit passes killCarrier as true because the carrier is still alive; DeathByType
// passes false because it is already dying.
bool BeAttackController::CheckBoomInHand(ShootData* data, int bombId, bool killCarrier) {
    auto design = BattleRoomManager::Instance().Design();
    if (!design || !targetObj) return false;
    const auto& rows = design->root().monsterdatas();
    auto bomb = rows.find(bombId);
    if (bomb == rows.end() || bomb->second.monstertype() != tarnix::data::Blast) return false;
    TargetObject& carrier = *targetObj;
    // Without shot data the carrier's own round is used and the damage comes from the bomb's base
    // value alone.
    const int round = data ? data->round : carrier.mRound;
    if (killCarrier) {
        // Set before Killed, since that call can lead to the death handling that reads the flag.
        hasBeenBoomKilled = true;
        carrier.Killed(0, round, carrier.Life());
    }
    const float shot = data ? static_cast<float>(data->baseDamage) : 0;
    // boomattackparam is a percentage of the shot's base damage, and the sum is rounded up once:
    // 50 percent of 85 plus a base of 10 is 52.5, so 53.
    const int damage =
        static_cast<int>(std::ceil(bomb->second.boomattackparam() * 0.01 * shot + bomb->second.basedamage()));
    carrier.KilledWithRadius(round, damage, bomb->second.boomradius());
    // Without an object only the visible effect is left out; the damage has already been dealt.
    if (carrier.gameObject)
        SkillBulletController::HiddenBulletEffect("", "fx_bomb_baozha", "", &carrier.gameObject->transform());
    return true;
}

int BeAttackController::GetDropID(const tarnix::data::MonsterData& row) const {
    // A group of 0 counts as set; only a negative one falls back on the stage's drop for this
    // monster type.
    if (row.dropgroupid() >= 0) return row.dropgroupid();
    return BattleRoomManager::Instance().GetDropIdByType(row.monstertype());
}

float BeAttackController::death(ShootResult* result, ShootData* data) {
    if (!MonsterHits::IsBattleMonster(targetObj)) return kCrushDelay;
    TargetObject& t = *targetObj;
    // Done before the row is looked up, so the monster is stopped even when its row is missing.
    MonsterHits::StopOnDeath(t);
    const auto* row = MonsterHits::RowOrLog(t, "death");
    if (!row) return kCrushDelay;
    DeathByType(*row, result, data);
    return DeadEvent(*row);
}

void BeAttackController::DeathByType(const tarnix::data::MonsterData& row, ShootResult* result,
                                     ShootData* data) {
    TargetObject& t = *targetObj;
    // A missing result counts as score 0, which rules out both the headshot of score 1 and the
    // bomb of score 2.
    const int score = result ? result->hitScore : 0;
    switch (row.monstertype()) {
        case tarnix::data::Enemy:
        case tarnix::data::Boss: {
            // The lambda captures nothing, so the sound does not depend on this monster still
            // existing when it plays.
            if (MonsterHits::SoundOn())
                tarnix::Game::DelayedCall([] { MonsterHits::PlaySound(woodBreakSound); }, 0.1f);
            DestroyChildShield(data ? data->round : t.mRound);
            MonsterHits::CountKill();
            const bool bomb =
                score == 2 && t.DropTargetID > 0 ? CheckBoomInHand(data, row.droptargetid(), false) : false;
            PracticeShootView* view = BattleMatch::View();
            // Headshot credit and the floating text below are for direct kills, so a bomb that
            // went off now or earlier in hit rules out both.
            if (view && score == 1 && !bomb && !hasBeenBoomKilled) view->OnHeadShot();
            if (!bomb && view && !hasBeenBoomKilled)
                if (auto* texts = view->gameObject().GetComponentInChildren<IFightTexts>(true))
                    texts->CreatFloatText(result, data, &t);
            // A bomb going off at this moment takes the place of every drop. If it went off
            // earlier in hit, items can still fall, but the bomb is not laid out a second time.
            if (!bomb) {
                DisplayDropItem(DropGroupManager::Instance().HandleDropInMany(GetDropID(row)));
                if (!hasBeenBoomKilled) DisplayTarget(row.droptargetid());
            }
            // Sent after the kill has been counted and the drops made, so listeners that check for
            // the end of the match see both.
            engine::Messenger::Broadcast("CHECK_MATCHEND");
            break;
        }
        case tarnix::data::Lock:
            if (data) {
                // BaseDamage works as a percentage of the shot, rounded up: 50 with a base damage
                // of 25 gives 12.5, so 13.
                const int damage = static_cast<int>(std::ceil(t.BaseDamage * 0.01 * data->baseDamage));
                t.KilledWithRadius(data->round, damage, t.BoomRadius);
            }
            break;
        case tarnix::data::Box:
        case tarnix::data::WeaponBox:
        case tarnix::data::ItemBox:
            DisplayDropItem(DropGroupManager::Instance().HandleDropInMany(GetDropID(row)));
            break;
        case tarnix::data::DeathPlayAni:
            if (auto* anim = t.gameObject->GetComponent<MonsterAnimController>()) {
                const std::string& state = row.deadaction();
                // The Ref is tested when the delayed call fires, as the monster may be gone by
                // then. The state name is captured as a copy, so the call does not lean on the row
                // either.
                engine::Ref<MonsterAnimController> ref(anim);
                if (row.deadactiondelay() > 0)
                    tarnix::Game::DelayedCall(
                        [ref, state] {
                            if (ref) ref->Play(state, true);
                        },
                        row.deadactiondelay());
                else
                    anim->Play(state, true);
            }
            break;
        case tarnix::data::Hornet: {
            // Null comes back for an empty name, so a row without a swarm simply leaves none. The
            // swarm inherits the damage of the killing hit, or 0 without a result.
            engine::GameObject* swarm = DisplayUnTarget(row.dropuntarget(), ModelPosition());
            auto* hornets = swarm ? swarm->GetComponent<HornetController>() : nullptr;
            if (hornets) engine::Debug::Log(fmt::format("battle: monster {} leaves its swarm", row.id()));
            if (hornets)
                hornets->InitData(&t, t.mTargetMgr, row.trigerbuffid(), MonsterHits::CurrentWave(t),
                                  result ? result->hitDamage : 0);
            break;
        }
        case tarnix::data::N2: {
            engine::GameObject* cloud = DisplayUnTarget(row.dropuntarget(), ModelPosition());
            auto* gas = cloud ? cloud->GetComponent<N2Controller>() : nullptr;
            if (gas) engine::Debug::Log(fmt::format("battle: monster {} leaves its gas cloud", row.id()));
            // Radius and buff come from the dying monster's row, so the cloud has what it needs
            // from the start.
            if (gas)
                gas->InitData(t.mTargetMgr, row.boomradius(), row.trigerbuffid(),
                              MonsterHits::CurrentWave(t));
            break;
        }
        default:
            break;
    }
}

// Awards and immortal monsters keep their body and return 0. Any other event breaks the body up
// and returns kCrushDelay.
float BeAttackController::DeadEvent(const tarnix::data::MonsterData& row) {
    switch (row.deadevent()) {
        case tarnix::data::UIAward: {
            MonsterHits::PlayDeathFx(deathFx.get(), row.deadactiondelay());
            std::vector<int> ids;
            for (int id : DropGroupManager::Instance().HandleMoreDropInOnce(row.dropgroupid()))
                ids.push_back(id);
            if (!ids.empty()) {
                const int gift = row.id();
                // The award opens 2 after the death action's delay. The ids and the gift are
                // captured by value and the view is looked up only when the call fires, so neither
                // this monster nor its row is needed any more.
                tarnix::Game::DelayedCall(
                    [ids, gift] {
                        if (auto* view = BattleMatch::View())
                            if (auto* award =
                                    view->gameObject().GetComponentInChildren<AwardRoomManager>(true))
                                award->OnReward(ids, gift);
                    },
                    row.deadactiondelay() + 2);
            } else {
                engine::Debug::Log("BeAttackController npc award is null");
            }
            if (MonsterHits::SoundOn() && !splashSounds.empty()) MonsterHits::PlaySound(splashSounds[0]);
            return 0;
        }
        case tarnix::data::Immortal:
            return 0;
        default:
            MonsterHits::PlayDeathFx(deathFx.get(), row.deadactiondelay());
            BreakUp();
            return kCrushDelay;
    }
}

engine::Vector3 BeAttackController::ModelPosition() const {
    // Falls back from the outer parts to the target's object and then to the zero vector, so
    // callers need no null test.
    if (partsOuterRoot) return partsOuterRoot->transform().position();
    return targetObj && targetObj->gameObject ? targetObj->gameObject->transform().position()
                                              : engine::Vector3{};
}

void BeAttackController::BreakUp() {
    if (MonsterHits::SoundOn() && !splashSounds.empty())
        MonsterHits::PlaySound(splashSounds[static_cast<std::size_t>(
            GameRandom::Get().Range(0, static_cast<int>(splashSounds.size())))]);
    // The whole model is hidden before the pieces or the wood effect appear, so the two are not
    // seen together.
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    if (useBreakEffect) {
        // The marked model centre is preferred over the object's own position. With neither, no
        // effect is shown.
        engine::Transform* centre = targetObj && targetObj->ModelCenter  ? targetObj->ModelCenter.get()
                                    : targetObj && targetObj->gameObject ? &targetObj->gameObject->transform()
                                                                         : nullptr;
        if (centre) {
            const engine::Vector3 p = centre->position();
            WoodBreakEffectController::WoodBreakEffect(defaultExplosionForce, p.x, p.y, p.z, woodScale);
        }
        return;
    }
    if (!partsInnerRoot) return;
    partsInnerRoot->SetActive(true);
    const engine::Vector3 up = partsInnerRoot->transform().up();
    const float f = defaultExplosionForce;
    for (const auto& [piece, pos] : mOrigPositions) {
        (void)pos;
        if (auto* collider = piece->gameObject().GetComponent<engine::Collider>()) collider->setEnabled(true);
        // Each piece gets its own direction, so they scatter: r1 of 0.5 and r2 of 0.2 give (-0.2,
        // 0.5, 1). With the extra forward push below, the force becomes (-0.2f, 0.5f, 2f).
        const float r1 = GameRandom::Get().Range(0.4f, 0.8f);
        const float r2 = GameRandom::Get().Range(-0.9f, 0.9f);
        const engine::Vector3 dir =
            engine::Vector3{0, 0, 1} + engine::Vector3{0, 1, 0} * r1 + engine::Vector3{-1, 0, 0} * r2;
        auto* body = piece->gameObject().GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->setIsKinematic(false);
        // Clearing both velocities makes the throw depend on the new force and torque alone, not
        // on earlier motion.
        body->setVelocity({});
        body->setAngularVelocity({});
        body->AddForce(engine::Vector3{0, 0, f} + dir * f);
        // The cross product gives an axis at right angles to the throw, so the piece tumbles along
        // its flight.
        body->AddTorque(engine::Vector3::Cross(up, dir));
    }
}

void BeAttackController::DisplayDropItem(int itemId) {
    // An id of 0 or less means that nothing dropped.
    if (itemId <= 0 || !targetObj || !targetObj->gameObject) return;
    auto design = BattleRoomManager::Instance().Design();
    const auto* items = design ? &design->root().itemdatas() : nullptr;
    // The default iterator only fills the gap when there are no items; the test of items comes
    // first, so it is never compared.
    auto it = items ? items->find(itemId) : decltype(items->end()){};
    if (!items || it == items->end()) {
        engine::Debug::Log("BeAttackController displayDropItem itemID is not exist:" +
                           std::to_string(itemId));
        return;
    }
    const tarnix::data::ItemData& item = it->second;
    const engine::Vector3 at = targetObj->gameObject->transform().position();
    PracticeShootView* view = BattleMatch::View();
    engine::Canvas* canvas = view ? view->gameObject().GetComponentInChildren<engine::Canvas>(true) : nullptr;
    // An item without a model takes effect on the spot, with its effect, tip and buff. One with a
    // model becomes a pick-up that is handed to the flyer below.
    if (item.displaymodelblueprint().empty()) {
        if (!item.sceneeffect().empty())
            morlen::Utils::PlayEffectWithName("Blueprints/Effect/" + item.sceneeffect(), at, 0);
        PlayerInfo* player = BattleMatch::Player();
        switch (item.paramtype()) {
            case tarnix::data::AddGold:
                ItemTips::ShowItemTips(ItemTips::TipsType::Gold, static_cast<int>(item.paramvalue()),
                                       targetObj, canvas);
                break;
            case tarnix::data::AddHpValue:
            case tarnix::data::AddHpPercent:
                ItemTips::ShowItemTips(ItemTips::TipsType::Heart,
                                       tarnix::ItemRows::TipAmount(item, player ? player->MaxHp : 0),
                                       targetObj, canvas);
                break;
            default:
                break;
        }
        // Sent whatever the paramtype, so an item that shows no tip still announces its buff.
        engine::Messenger::Broadcast("ADD_PLAYER_BUFF", itemId);
        return;
    }
    // A pick-up model spins where the monster fell, then flies to the player and gives its buff.
    engine::GameObject* model = morlen::Utils::CreateSceneObjectWithName(
        "Blueprints/PartsOfGun/" + item.displaymodelblueprint(), nullptr, at);
    if (!model) return;
    model->transform().setPosition(at);
    auto* flyer = model->AddComponent<screens::AutoRotation>();
    if (!view || !canvas) return;
    auto* award = view->gameObject().GetComponentInChildren<AwardRoomManager>(true);
    const engine::Vector3 dest =
        award && award->buffList ? award->buffList->transform().position() : engine::Vector3{};
    Shooter* shooter = view->MatchShooter();
    TargetManager* targets = view->MatchTargets();
    // Without a shooter to fly to, the drop spot itself stands in for the player's position.
    flyer->InitData(itemId, item.displayscale(), canvas, dest, targets,
                    shooter ? shooter->GetPlayerTargetPos() : at);
    if (targets) targets->AddDropItem(flyer);
}

void BeAttackController::DisplayTarget(int bombId) {
    if (bombId < 1 || !targetObj || !targetObj->gameObject) return;
    auto* walk = targetObj->gameObject->GetComponent<EnemyController>();
    if (!walk) return;
    // The bomb appears at the health bar's anchor if there is one, otherwise at the monster's
    // position. A monster without an EnemyController leaves no bomb.
    const engine::Vector3 p =
        walk->hpBarPos ? walk->hpBarPos->position() : targetObj->gameObject->transform().position();
    targetObj->CreateDropBoom(bombId, p.x, p.y, p.z);
}

engine::GameObject* BeAttackController::DisplayUnTarget(const std::string& name, engine::Vector3 position) {
    if (name.empty() || !targetObj) return nullptr;
    return morlen::Utils::CreateSceneObjectWithName("Blueprints/Targets/" + name, nullptr, position);
}

void BeAttackController::DestroyChildShield(int wave) {
    TargetManager* mgr = targetObj ? targetObj->mTargetMgr : nullptr;
    if (!mgr) return;
    // Shields are collected first and killed after the loop, because Killed may change the target
    // list that is being walked.
    std::vector<TargetObject*> shields;
    for (auto& t : mgr->GetRoundTargets(wave)) {
        auto* ctrl = t->targetCtrl();
        // Only living monster bullets qualify; of these, the checks below keep the defensive ones
        // whose father has this monster's ID.
        if (!ctrl || ctrl->TcType != ObstacleType::KPMonsterBullet || t->IsDead) continue;
        auto* bullet = dynamic_cast<SkillBulletController*>(t->animPlayer());
        if (bullet && bullet->IsDefenceBullet() && t->FatherObj && t->FatherObj->ID() == targetObj->ID())
            shields.push_back(t.get());
    }
    // Each shield takes its own remaining life as damage, so one call is enough whatever its
    // strength.
    for (TargetObject* s : shields) s->Killed(0, wave, s->Life());
}

ENGINE_COMPONENT_TYPES(BeAttackController) {
    engine::ComponentTypes::Define<BeAttackController>("BeAttackController")
        .Base<AnimationPlayer>()
        .Field("partsOuterRoot", &BeAttackController::partsOuterRoot)
        .Field("partsInnerRoot", &BeAttackController::partsInnerRoot)
        .Field("splashSounds", &BeAttackController::splashSounds)
        .Field("defaultExplosionForce", &BeAttackController::defaultExplosionForce)
        .Field("deathFx", &BeAttackController::deathFx)
        .Field("woodScale", &BeAttackController::woodScale);
}
