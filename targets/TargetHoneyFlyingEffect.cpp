/*
 * Drives a honey target that bursts when shot and sends a swarm at a Woman target of the same
 * round. death looks for the victim and starts the swarm, Update moves it frame by frame, and on
 * arrival Fly either covers and later stings her or lets the swarm disperse. The state shared
 * between these steps is woman, FlyingEndPos, curRound, swarmPos and the Flying flag. Steps that
 * come later run as delayed calls and check first that their object still exists.
 */
#include "targets/TargetHoneyFlyingEffect.h"

#include <fmt/format.h>

#include <algorithm>

#include "SpecialTargetCalls.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/rendering/Renderer.h"
#include "frame/Game.h"
#include "targets/TargetExplodEffect.h"
#include "targets/TargetHooks.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

using namespace targets::special_calls;

void TargetHoneyFlyingEffect::Awake() {
    FindParts();
    // Nor is the buzz.
    std::erase_if(splashSounds, [this](const engine::Ref<engine::AudioSource>& a) { return a == BeeFlying; });
    if (ExplodeEffect) ExplodeEffect->SetActive(false);
}

void TargetHoneyFlyingEffect::Start() {
    if (BeeFlying) PlaySource(*this, BeeFlying.get());
}

// Switches off the renderer, the parts and the colliders but leaves the object itself active,
// because Update still has to move the swarm after the burst.
void TargetHoneyFlyingEffect::HideWhole() {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (partsOuterRoot) partsOuterRoot->gameObject().SetActive(false);
    for (auto& c : BlockColliders)
        if (c) c->setEnabled(false);
}

float TargetHoneyFlyingEffect::hit(ShootResult*, ShootData*, int) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

void TargetHoneyFlyingEffect::StopSound() {
    // With effects muted the source is left as it is and nothing is logged.
    if (!BeeFlying || TargetHooks::Get().EffectsMuted()) return;
    StopSource(BeeFlying.get());
    Say(*this, "buzz stops");
}

void TargetHoneyFlyingEffect::StopSurroundEffect() {
    if (!SurroundEffect) return;
    if (auto* ps = SurroundEffect->GetComponent<engine::ParticleSystem>()) ps->Stop();
}

void TargetHoneyFlyingEffect::FindFlyingEndPos(int round) {
    // Cleared first, since death reads woman afterwards to learn whether a victim was found.
    woman = nullptr;
    TargetManager* mgr =
        targetObj && targetObj->mTargetMgr ? targetObj->mTargetMgr : TargetManager::Instance();
    if (!mgr) return;
    // The list also holds dead targets, so IsDead is tested here. The first living Woman whose
    // player is a TargetExplodEffect is taken, and later ones are ignored.
    for (TargetObject* t : mgr->FoundObstacleTarget(round)) {
        auto* ctrl = t->targetCtrl();
        auto* figure = t->shape() ? dynamic_cast<TargetExplodEffect*>(t->animPlayer()) : nullptr;
        if (!ctrl || ctrl->TcType != ObstacleType::Woman || t->IsDead || !figure) continue;
        woman = t;
        // A figure the bees chose no longer cheers.
        figure->IsAttackedByBee = true;
        engine::Transform* head = figure->head ? figure->head.get() : &t->gameObject->transform();
        // The end point is fixed now. The swarm flies to where the head was at this moment and
        // does not follow it.
        FlyingEndPos = head->position();
        curRound = round;
        Flying = true;
        return;
    }
}

void TargetHoneyFlyingEffect::PlayHitEffect(engine::Vector3 at) {
    // Fly falls back on this position when no effect object could be made, so the swarm still
    // arrives and the sting still happens.
    swarmPos = at;
    honeyFlyingGo = engine::Ref<engine::GameObject>(MakeEffect(HoneyAttackEffect, at, nullptr));
    if (BeeFlying) PlaySource(*this, BeeFlying.get());
    Say(*this, fmt::format("swarm {} flies from {} to {}", honeyFlyingGo ? honeyFlyingGo->name() : "(none)",
                           Point(at), Point(FlyingEndPos)));
}

float TargetHoneyFlyingEffect::death(ShootResult* result, ShootData* data) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    if (ExplodeEffect) {
        ExplodeEffect->SetActive(true);
        Say(*this, "burst effect " + ExplodeEffect->name());
        // The lambda holds its own reference instead of this, so it stays valid if the target is
        // gone when the delay ends.
        engine::Ref<engine::GameObject> fx = ExplodeEffect;
        tarnix::Game::DelayedCall(
            [fx] {
                if (fx) fx->SetActive(false);
            },
            kBurstShown);
    }
    // Must come before PlayHitEffect, which logs FlyingEndPos, and before the test of woman.
    // Without shoot data, round 0 is searched.
    FindFlyingEndPos(data ? data->round : 0);
    if (woman)
        PlayHitEffect(result ? result->hitRealPos : transform().position());
    else
        StopSound();
    return 10;
}

void TargetHoneyFlyingEffect::Update() {
    if (Flying) Fly(engine::Time::deltaTime());
}

void TargetHoneyFlyingEffect::Fly(float dt) {
    engine::Vector3 at = honeyFlyingGo ? honeyFlyingGo->transform().position() : swarmPos;
    engine::Vector3 to = FlyingEndPos - at;
    if (to.magnitude() > 0.1f) {
        // Never past the end: a long frame would send it to and fro around the head.
        at = at + to.normalized() * std::min(static_cast<float>(FlyingSpeed) * dt, to.magnitude());
        swarmPos = at;
        if (honeyFlyingGo) honeyFlyingGo->transform().setPosition(at);
        return;
    }
    // Cleared before the arrival is handled, so the steps below run once per flight.
    Flying = false;
    engine::Ref<TargetHoneyFlyingEffect> self(this);
    // The victim may have died during the flight, so she is checked again. If she is gone, the
    // swarm disperses instead.
    if (woman && !woman->IsDead && woman->shape()) {
        auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer());
        if (figure) figure->BeeAction();
        engine::Transform* beePos = figure && figure->BeePos ? figure->BeePos.get() : nullptr;
        engine::GameObject* cover = MakeEffect(AttackDisappear_long, FlyingEndPos, beePos);
        Say(*this, fmt::format("swarm covers {} ({})", woman->gameObject->name(),
                               cover ? cover->name() : "no effect"));
        DestroyLater(cover, kCoverLasts, [self] {
            if (self) self->StopSound();
        });
        tarnix::Game::DelayedCall(
            [self] {
                if (self) self->WomanDeadByBeeAttack();
            },
            kStingDelay);
        return;
    }
    // Only this branch times the removal of the swarm here. In the other one WomanDeadByBeeAttack
    // destroys it after the sting.
    if (honeyFlyingGo) DestroyLater(honeyFlyingGo.get(), kSwarmLasts);
    engine::GameObject* gone = MakeEffect(AttackDisappear_short, FlyingEndPos, nullptr);
    Say(*this,
        fmt::format("swarm disperses at {} ({})", Point(FlyingEndPos), gone ? gone->name() : "no effect"));
    DestroyLater(gone, kDisperseLasts, [self] {
        if (self) self->StopSound();
    });
}

void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
    // The sting comes kStingDelay after the arrival, so the victim's state is tested once more.
    if (woman && !woman->IsDead && woman->shape()) {
        auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, curRound);
        auto* ctrl = woman->targetCtrl();
        engine::Collider* c =
            ctrl && !ctrl->entities.empty() ? ctrl->entities.front().collider.get() : nullptr;
        auto result =
            ShootResult::GetData(woman->ID(), {0, 1, 0}, FlyingEndPos, 0, -1, 0, c, data->hitDamage, false);
        data->listResults.push_back(result);
        // Life is set to 1 just before the made-up hit goes through MultiOnCollider, the path that
        // takes shot data and a result.
        woman->setLife(1);
        woman->MultiOnCollider(*data, *result, 0);
        Say(*this, "swarm stings " + woman->gameObject->name() + (woman->IsDead ? " to death" : ""));
    }
    // Runs whether or not she was stung, so the swarm object does not outlive this call.
    if (honeyFlyingGo) engine::Destroy(honeyFlyingGo.get());
    honeyFlyingGo = {};
}
