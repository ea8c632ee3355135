/*
 * Flies a skill bullet at the player, shows its damage stages and plays out its end. FlyBullet
 * schedules Launch, which fixes the start, the flight time and the curve; Update then moves the
 * bullet through Fly until it arrives. Arrival kills the target, or calls Dead directly when there
 * is none, while a kill reported through death also runs Dead. mIsAutoDestroy tells Dead whether
 * the bullet arrived by itself, and mHasExploded lets it burst only once.
 */
#include "battle/SkillBulletController.h"

#include <cmath>

#include "battle/BattleHooks.h"
#include "battle/MonsterHits.h"
#include "battle/SkillBulletObj.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "targets/TargetObject.h"

namespace {

bool SoundOn() {
    return SoundController::IsSoundOn();
}

// Stays silent for an empty name, with sound switched off, or while no play hook is installed.
void PlaySound(const std::string& name) {
    const auto& play = BattleHooks::Get().playSound;
    if (!name.empty() && SoundOn() && play) play(name);
}

}  // namespace

// Records where each inner piece rests. The keys of this map are also the pieces that Explode
// throws, so a piece added later would not fly. Of the damage stages only the first starts
// visible.
void SkillBulletController::Awake() {
    if (partsInnerRoot)
        for (int i = 0; i < partsInnerRoot->transform().childCount(); ++i) {
            engine::Transform* piece = partsInnerRoot->transform().GetChild(i);
            mOrigPositions[piece] = {piece->localPosition(), piece->localRotation()};
        }
    for (std::size_t i = 0; i < bulletStats.size(); ++i)
        if (bulletStats[i]) bulletStats[i]->SetActive(i == 0);
}

int SkillBulletController::Round() const {
    return targetObj ? MonsterHits::CurrentWave(*targetObj) : 0;
}

// The damage is stored on the bullet until it arrives. A launch still pending is cancelled, so
// calling again restarts the delay instead of launching twice; a negative delay counts as zero.
void SkillBulletController::FlyBullet(int damage) {
    if (!BulletObj) return;
    BulletObj->bulletDamage = damage;
    tarnix::Game::CancelCall(mLaunchCall);
    mLaunchCall = tarnix::Game::DelayedCall([this] { Launch(); },
                                            std::max(0.0f, BulletObj->bulletData.delaylaunchtime()));
}

// The delayed call captures this, so it must not outlive the component.
void SkillBulletController::OnDestroy() {
    tarnix::Game::CancelCall(mLaunchCall);
}

void SkillBulletController::Launch() {
    mLaunchCall = {};
    if (targetObj) targetObj->Activate();
    // With a target, its object is what moves; otherwise the component moves its own transform.
    mTargetTrans = targetObj && targetObj->gameObject ? &targetObj->gameObject->transform() : &transform();
    mStartPos = mTargetTrans->position();
    start_time = engine::Time::time();
    mBulletUpdate = true;
    const engine::Vector3 to = BulletObj->TargetPlayerPos;
    const float speed = BulletObj->bulletData.bulletspeed();
    // Flight time is distance over speed: 30 units at 15 per second take 2 seconds. Without speed
    // it is 0, which puts a parabola at its end on the first step.
    t = speed > 0 ? (to - mStartPos).magnitude() / speed : 0;
    // Bends the curve sideways by a random whole number. Between x 0 and x 4 with k at 3, the
    // middle point lies at x 5. Its height is offsety itself, not an addition to the start height.
    const int k = GameRandom::Get().Range(-5, 5);
    mMidPos = {(to.x + mStartPos.x) * 0.5f + static_cast<float>(k), BulletObj->bulletData.offsety(),
               (to.z + mStartPos.z) * 0.5f};
    // Drops the curve of an earlier flight; Fly builds a new one from the points just set.
    mBezier.reset();
    PlaySound(flySounds);
}

void SkillBulletController::Update() {
    Fly(engine::Time::deltaTime());
}

// Moves the bullet one step and then tests for arrival. Nothing happens before Launch, after
// arrival, or while the bullet object says it cannot move.
void SkillBulletController::Fly(float dt) {
    if (!mBulletUpdate || !BulletObj || !BulletObj->CanMove() || !mTargetTrans) return;
    const auto& data = BulletObj->bulletData;
    const engine::Vector3 to = BulletObj->TargetPlayerPos;
    switch (data.flytype()) {
        case tarnix::data::Line: {
            // The direction runs from the start point, so the path stays straight. At speed 10 a
            // step of 0.1 seconds moves it 1 unit; it does not stop at the player, the arrival
            // test ends the flight.
            engine::Vector3 dir = to - mStartPos;
            const float len = dir.magnitude();
            if (len > 0)
                mTargetTrans->setPosition(mTargetTrans->position() + dir * (data.bulletspeed() * dt / len));
            break;
        }
        case tarnix::data::Parabola: {
            if (!mBezier) mBezier.emplace(mStartPos, mMidPos, to);
            // The curve follows the game clock since launch and not dt, and is capped at 1 so the
            // bullet cannot run past the end.
            const float u = t > 0 ? std::min(1.0f, (engine::Time::time() - start_time) / t) : 1.0f;
            mTargetTrans->setPosition(mBezier->GetPointAtTime(u));
            break;
        }
        // Other fly types are not moved here, yet the arrival test below still applies to them.
        default:
            break;
    }
    if (!BulletObj->AttackPlayer(*mTargetTrans)) return;
    // Set before the bullet is ended, because Dead chooses its ending by this flag.
    mIsAutoDestroy = true;
    mBulletUpdate = false;
    const int damage = BulletObj->bulletDamage;
    bool zombie = false;
    if (targetObj) {
        zombie = targetObj->monsterType == tarnix::data::Zombie ||
                 targetObj->monsterType == tarnix::data::ZombieBoss;
        targetObj->Killed(0, Round(), targetObj->Life());
    } else {
        Dead(Round(), 0, 0);
    }
    engine::Messenger::Broadcast("HIT_PLAYER", damage, zombie);
}

// Shows the stage in which the lost defence falls. With stages 3, 2 and 5 and a life of 6, 4
// points are lost; the running sums are 3 and 5, so the second stage shows. At life 0 the loss
// equals the full sum and no stage is shown.
void SkillBulletController::ShowStage(int life) {
    if (!BulletObj || bulletStats.empty()) return;
    const int lost = BulletObj->GetMaxDefence() - life;
    int sum = 0;
    bool shown = false;
    for (std::size_t i = 0; i < BulletObj->bulletDefanceList.size(); ++i) {
        sum += BulletObj->bulletDefanceList[i];
        const bool on = !shown && lost < sum;
        shown = shown || on;
        if (i < bulletStats.size() && bulletStats[i]) bulletStats[i]->SetActive(on);
    }
}

float SkillBulletController::hit(ShootResult*, ShootData*, int life) {
    if (IsDefenceBullet()) ShowStage(life);
    PlaySound(hitSounds);
    return 0;
}

// Without shot data the round comes from the target and the base damage is 0. The match check is
// broadcast after Dead, once the effects of the end have been applied.
float SkillBulletController::death(ShootResult*, ShootData* data) {
    const float seconds = Dead(data ? data->round : Round(), 0, data ? data->baseDamage : 0);
    engine::Messenger::Broadcast("CHECK_MATCHEND");
    return seconds;
}

// Ends the flight, applies boom damage and picks the ending; the result is the number of seconds
// that ending lasts. gunDamage has no influence.
float SkillBulletController::Dead(int wave, int /*gunDamage*/, int baseDamage) {
    mBulletUpdate = false;
    // A bullet shot down during its launch delay must not take off afterwards.
    tarnix::Game::CancelCall(mLaunchCall);
    mLaunchCall = {};
    // A spent bullet breaks or fades on, but no longer stops the shots behind it.
    if (targetObj)
        if (auto* ctrl = targetObj->targetCtrl()) ctrl->ActiveCollider(false);
    if (!BulletObj) return 0;
    const auto& data = BulletObj->bulletData;
    if (data.bullettype() == tarnix::data::BoomBullet) {
        // A boom bullet of the StopMove type that ended by itself takes its father's whole life
        // with it. Every other boom ending deals damage in a radius.
        if (mIsAutoDestroy && data.flytype() == tarnix::data::StopMove) {
            if (targetObj && targetObj->FatherObj)
                targetObj->FatherObj->Killed(0, wave, targetObj->FatherObj->Life());
        } else if (targetObj) {
            // Rounded up, so a small positive share still hurts: a rate of 150 on a base damage of
            // 35 gives 52.5 and deals 53.
            const int damage = static_cast<int>(std::ceil(data.spreaddamagerate() * 0.01 * baseDamage));
            targetObj->KilledWithRadius(wave, damage, static_cast<float>(data.bulletparam()));
        }
    }
    if (data.destroyevent() == tarnix::data::Disappear) {
        HiddenBulletEffect(data.hitsound(), data.hiteffect(), data.hiteffectattach(),
                           mTargetTrans ? mTargetTrans.get() : &transform());
        return kEndSeconds;
    }
    // Applies only when the bullet reached its goal by itself; the same bullet shot down goes on
    // to burst.
    if (data.destroyevent() == tarnix::data::HitBrokenAttackHide && mIsAutoDestroy) {
        PlaySound(data.hitsound());
        return kEndSeconds;
    }
    Explode({0, 0, defaultExplosionForce});
    return kBurstSeconds;
}

// Swaps the outer shell for the inner pieces and throws them. Each piece gets the given force plus
// a random push scaled by its length: with a force of length 10 the upward part lies between 4 and
// 8.
void SkillBulletController::Explode(engine::Vector3 force) {
    if (mHasExploded) return;
    if (!splashSounds.empty() && SoundOn())
        PlaySound(splashSounds[static_cast<std::size_t>(
            GameRandom::Get().Range(0, static_cast<int>(splashSounds.size())))]);
    const float m = force.magnitude();
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    if (partsInnerRoot) partsInnerRoot->SetActive(true);
    const engine::Vector3 innerUp = partsInnerRoot ? partsInnerRoot->transform().up() : engine::Vector3::up();
    for (auto& [piece, orig] : mOrigPositions) {
        if (auto* c = piece->gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
        const engine::Vector3 v = engine::Vector3::forward() +
                                  engine::Vector3::up() * GameRandom::Get().Range(0.4f, 0.8f) +
                                  engine::Vector3::left() * GameRandom::Get().Range(-0.9f, 0.9f);
        auto* body = piece->gameObject().GetComponent<engine::Rigidbody>();
        if (!body) continue;
        // A kinematic body ignores forces, so this has to come before the push.
        body->setIsKinematic(false);
        body->setVelocity({});
        body->setAngularVelocity({});
        body->AddForce(force + v * m);
        body->AddTorque(engine::Vector3::Cross(innerUp, v));
    }
    ++bursts;
    mHasExploded = true;
}

// The sound plays even when there is no effect to show. The effect needs its attach point under
// root and is skipped if that is not found.
void SkillBulletController::HiddenBulletEffect(const std::string& sound, const std::string& effect,
                                               const std::string& attach, engine::Transform* root) {
    PlaySound(sound);
    if (effect.empty() || !root) return;
    engine::Transform* at = root->Find(attach);
    if (!at) return;
    morlen::Utils::PlayEffect(engine::Resources::Load<engine::Blueprint>("Blueprints/Effect/" + effect),
                              at->position(), 0);
}

ENGINE_COMPONENT_TYPES(SkillBulletController) {
    engine::ComponentTypes::Define<SkillBulletController>("SkillBulletController")
        .Base<AnimationPlayer>()
        .Field("bulletStats", &SkillBulletController::bulletStats)
        .Field("partsOuterRoot", &SkillBulletController::partsOuterRoot)
        .Field("partsInnerRoot", &SkillBulletController::partsInnerRoot)
        .Field("defaultExplosionForce", &SkillBulletController::defaultExplosionForce);
}
