// The animation player's dispatch, the special targets (fruit, key pig, hive), the clip files and the
// blueprint types of the targets.
#include <fmt/format.h>

#include <algorithm>

#include "battle/BattleRoomManager.h"
#include "config/DataCore.h"
#include "config/DataServiceCfgs.h"
#include "config/TargetEffectProxy.h"
#include "config/TargetScoreProxy.h"
#include "data/DataService.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Renderer.h"
#include "frame/FrameComponentTypes.h"
#include "frame/Game.h"
#include "game/GameRandom.h"
#include "targets/AnimationPlayer.h"
#include "targets/ExplodEffect.h"
#include "targets/FieldManager.h"
#include "targets/TargetClips.h"
#include "targets/TargetComponentTypes.h"
#include "targets/TargetHooks.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

// Sends a state to its own method and returns what that method returns. Only hit receives life,
// and a state without a case plays nothing and gives 0.
float AnimationPlayer::PlayAnimation(TargetObjAniState state, ShootResult* result, ShootData* data,
                                     int life) {
    switch (state) {
        case TargetObjAniState::idle:
            return idle();
        case TargetObjAniState::reaction:
            return reaction();
        case TargetObjAniState::hit:
            return hit(result, data, life);
        case TargetObjAniState::death:
            return death(result, data);
        default:
            return 0;
    }
}

namespace {
std::string Point(engine::Vector3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

void Say(const engine::Component& who, const std::string& what) {
    engine::Debug::Log(fmt::format("target: {} {}", who.gameObject().name(), what));
}

// A source plays its clip; the line says which sound it is even where the clip is missing.
void PlaySource(const engine::Component& who, engine::AudioSource* s) {
    // A muted source is neither played nor logged.
    if (!s || TargetHooks::Get().EffectsMuted()) return;
    Say(who, "sound " + s->gameObject().name());
    if (s->clip()) s->Play();
}

void StopSource(engine::AudioSource* s) {
    // While effects are muted the source is left as it is.
    if (s && !TargetHooks::Get().EffectsMuted()) s->Stop();
}

void PlayParticles(engine::GameObject& fx) {
    for (auto* ps : fx.GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play();
}

// Starts an effect and returns it, or null when the path is empty or nothing loads, so callers
// have to test the result. Under a parent the effect sits at the parent's origin and `at` no
// longer counts.
engine::GameObject* MakeEffect(const std::string& path, engine::Vector3 at, engine::Transform* parent) {
    auto* bp = path.empty() ? nullptr : engine::Resources::Load<engine::Blueprint>(path);
    if (!bp) return nullptr;
    engine::GameObject* fx = engine::Instantiate(bp, at, engine::Quaternion::identity());
    if (parent) {
        fx->transform().SetParent(parent, false);
        fx->transform().setLocalPosition({0, 0, 0});
        fx->transform().setLocalRotation(engine::Quaternion::identity());
    }
    PlayParticles(*fx);
    return fx;
}

// Destroys the object after `seconds` when it still exists; the line names what went.
void DestroyLater(engine::GameObject* go, float seconds, std::function<void()> also = {}) {
    // A null object is accepted, and `also` still runs for it. Fly relies on that to stop the buzz
    // when an effect did not load.
    engine::Ref<engine::GameObject> held(go);
    tarnix::Game::DelayedCall(
        [held, also] {
            if (also) also();
            if (held) engine::Destroy(held.get());
        },
        seconds);
}
}  // namespace

void ExplodingFruit::Awake() {
    FindParts();
    if (goldCollison) goldCollison->setPosition({0, 0, 0});
}

// Rebuilds the part and sound lists, so it may run again. It stores each part's local pose for
// Reset, so it has to run before anything moves the parts.
void ExplodingFruit::FindParts() {
    partsOuterRoot = engine::Ref<engine::Transform>(transform().Find("Parts outer"));
    partsInnerRoot = engine::Ref<engine::Transform>(transform().Find("Parts inner"));
    partsCommonRootTransform = engine::Ref<engine::Transform>(transform().Find("Parts common"));
    splashSounds.clear();
    // The awake sound is no splash.
    for (auto* a : gameObject().GetComponentsInChildren<engine::AudioSource>(true))
        if (a != AwakeSound.get()) splashSounds.emplace_back(a);
    parts.clear();
    // The outer parts are left out: HideWhole hides them, while the inner and common ones are
    // thrown.
    for (engine::Transform* root : {partsInnerRoot.get(), partsCommonRootTransform.get()}) {
        if (!root) continue;
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* c = root->GetChild(i);
            parts.push_back({engine::Ref<engine::Transform>(c), c->localPosition(), c->localRotation()});
        }
    }
}

void ExplodingFruit::Start() {
    if (AwakeSound) PlaySource(*this, AwakeSound.get());
}

// The first hit bursts the fruit whatever life is left.
float ExplodingFruit::hit(ShootResult*, ShootData*, int) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

// After a hit has burst the fruit, Explode does nothing here, but the return value is the same.
float ExplodingFruit::death(ShootResult*, ShootData*) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

// Needs the body and at least one collider entry. The colliders are enabled before the body is
// released, so it can already touch things when gravity takes hold.
void ExplodingFruit::FallDown() {
    if (!ExtraBody || ExtraCollider.empty()) return;
    for (auto& c : ExtraCollider)
        if (c) c->setEnabled(true);
    ExtraBody->setIsKinematic(false);
    ExtraBody->setUseGravity(true);
}

void ExplodingFruit::PlaySplashSound(bool stopAwake) {
    // Leaving here also skips stopping the awake sound, so a fruit without splash sounds keeps it.
    if (splashSounds.empty() || TargetHooks::Get().EffectsMuted()) return;
    if (stopAwake && AwakeSound) StopSource(AwakeSound.get());
    // Relies on Range leaving out its upper bound: with 3 sounds, an index of 3 would be past the
    // end.
    const int at = GameRandom::Get().Range(0, static_cast<int>(splashSounds.size()));
    PlaySource(*this, splashSounds[static_cast<std::size_t>(at)].get());
}

// Hides the intact fruit by its renderer, outer parts and colliders. The object itself stays
// active, because the pieces thrown by Explode are its children.
void ExplodingFruit::HideWhole() {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (partsOuterRoot) partsOuterRoot->gameObject().SetActive(false);
    if (auto* c = gameObject().GetComponent<engine::Collider>()) c->setEnabled(false);
    if (extra_simple_c) extra_simple_c->setEnabled(false);
}

void ExplodingFruit::Splash() {
    if (!splashEffect) return;
    // The effect is set upright and moved to the fruit, however the fruit is turned.
    splashEffect->transform().setRotation(engine::Quaternion::identity());
    splashEffect->transform().setPosition(transform().position());
    if (auto* ps = splashEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
    Say(*this, "splash " + splashEffect->name() + " at " + Point(transform().position()));
}

void ExplodingFruit::AfterBurst() {
    // With zero or less no timer is started, and the burst fruit stays as it is.
    if (destroyAfterSeconds <= 0) return;
    engine::Ref<ExplodingFruit> self(this);
    tarnix::Game::DelayedCall(
        [self] {
            if (self) self->Deactivate();
        },
        destroyAfterSeconds);
}

// Bursts the fruit once: it swaps the whole for its parts, throws them, then plays the splash and
// starts the deactivation timer. Later calls do nothing until Reset clears hasExploded. Splash and
// timer run even when there are no parts.
void ExplodingFruit::Explode(std::optional<engine::Vector3> force) {
    if (hasExploded) return;
    ++bursts;
    PlaySplashSound(true);
    // A given force acts twice: its length scales each piece's random spread, and the vector
    // itself is added to every push. Without one the pieces get only the spread, at
    // defaultExplosionForce.
    const float strength = force ? force->magnitude() : defaultExplosionForce;
    const engine::Vector3 base = force.value_or(engine::Vector3{0, 0, 0});
    HideWhole();
    // Reset leaves the inner root inactive, so it is switched on before its pieces are pushed.
    if (partsInnerRoot) partsInnerRoot->gameObject().SetActive(true);
    thrown.clear();
    const engine::Vector3 innerUp = partsInnerRoot ? partsInnerRoot->up() : engine::Vector3::up();
    for (auto& p : parts) {
        if (!p.part) continue;
        engine::GameObject& piece = p.part->gameObject();
        // Done before the body is released, as common physics engines want a convex mesh on a
        // moving body.
        if (auto* mesh = piece.GetComponent<engine::MeshCollider>()) mesh->setConvex(true);
        const float r1 = GameRandom::Get().Range(0.4f, 0.8f);
        const float r2 = GameRandom::Get().Range(-0.9f, 0.9f);
        // With forward as +z, up as +y and left as -x, r1 = 0.5 and r2 = 0.2 give the spread
        // (-0.2, 0.5, 1). A force of (0, 0, 100) has strength 100, so the push is (0, 0, 100) +
        // (-20, 50, 100) = (-20, 50, 200).
        const engine::Vector3 spread =
            engine::Vector3::forward() + engine::Vector3::up() * r1 + engine::Vector3::left() * r2;
        const engine::Vector3 push = base + spread * strength;
        // Recorded for pieces without a body too, but not for parts that are gone, so thrown can
        // be shorter than parts.
        thrown.push_back(push);
        if (auto* body = piece.GetComponent<engine::Rigidbody>()) {
            body->setIsKinematic(false);
            // Clears motion left from an earlier burst, so that a reused piece starts from rest.
            body->setVelocity({0, 0, 0});
            body->setAngularVelocity({0, 0, 0});
            body->AddForce(push);
            // The axis is at right angles to the inner root's up and to the spread, so the piece
            // tumbles along its flight. The spread is not scaled here, so a stronger force does
            // not add torque.
            body->AddTorque(engine::Vector3::Cross(innerUp, spread));
        }
    }
    Say(*this, fmt::format("bursts: {} pieces thrown, force {:.0f}", parts.size(), strength));
    Splash();
    AfterBurst();
    // Set last, so nothing called above may call Explode on this fruit again, or the burst would
    // run twice.
    hasExploded = true;
}

// Makes a burst fruit whole again: the parts return to the poses stored by FindParts, the inner
// ones are hidden and the whole fruit is shown.
void ExplodingFruit::Reset() {
    for (auto& p : parts) {
        if (!p.part) continue;
        p.part->setLocalPosition(p.position);
        p.part->setLocalRotation(p.rotation);
    }
    // The common parts are not hidden with the inner root, so their bodies are made kinematic
    // again to hold them in place.
    if (partsCommonRootTransform)
        for (int i = 0; i < partsCommonRootTransform->childCount(); ++i)
            if (auto* body =
                    partsCommonRootTransform->GetChild(i)->gameObject().GetComponent<engine::Rigidbody>())
                body->setIsKinematic(true);
    if (partsInnerRoot) partsInnerRoot->gameObject().SetActive(false);
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(true);
    if (auto* c = gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
    // From here on Explode works again.
    hasExploded = false;
}

// Unlike the fruit's splash, this one leaves the effect where it stands and starts the particle
// systems found below it, not just the one on the object.
void ExplodingKeyPig::Splash() {
    if (!splashEffect) return;
    PlayParticles(*splashEffect);
    Say(*this, "splash " + splashEffect->name() + " at " + Point(splashEffect->transform().position()));
}

float ExplodingKeyPig::death(ShootResult* result, ShootData*) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    const auto& dropKey = TargetHooks::Get().dropKey;
    // The key needs a hook to take it and an owner whose ID names it; with either missing the pig
    // only bursts.
    if (dropKey && targetObj) {
        engine::Vector3 at = result && result->hitCollider ? result->hitCollider->transform().position()
                                                           : transform().position();
        dropKey(targetObj->m_targetData.ID, at);
    }
    return 10;
}

void TargetHoneyFlyingEffect::Awake() {
    // Has to come before the erase: it refills splashSounds with every source but the awake one,
    // the buzz among them.
    FindParts();
    // Nor is the buzz.
    std::erase_if(splashSounds, [this](const engine::Ref<engine::AudioSource>& a) { return a == BeeFlying; });
    // Hidden until death switches it on.
    if (ExplodeEffect) ExplodeEffect->SetActive(false);
}

// The buzz starts with the hive and lasts until StopSound; AwakeSound is not played here.
void TargetHoneyFlyingEffect::Start() {
    if (BeeFlying) PlaySource(*this, BeeFlying.get());
}

// The hive has a list of colliders where the fruit has one or two; they are disabled so that the
// hidden hive can't be hit again.
void TargetHoneyFlyingEffect::HideWhole() {
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (partsOuterRoot) partsOuterRoot->gameObject().SetActive(false);
    for (auto& c : BlockColliders)
        if (c) c->setEnabled(false);
}

// Only bursts the hive; the burst effect and the swarm belong to death.
float TargetHoneyFlyingEffect::hit(ShootResult*, ShootData*, int) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

void TargetHoneyFlyingEffect::StopSound() {
    if (!BeeFlying || TargetHooks::Get().EffectsMuted()) return;
    StopSource(BeeFlying.get());
    Say(*this, "buzz stops");
}

// Stops only the system on the effect object itself, not those below it.
void TargetHoneyFlyingEffect::StopSurroundEffect() {
    if (!SurroundEffect) return;
    if (auto* ps = SurroundEffect->GetComponent<engine::ParticleSystem>()) ps->Stop();
}

// Chooses the first living Woman obstacle of the round whose player is a TargetExplodEffect.
// Success sets woman, FlyingEndPos, curRound and Flying together; otherwise woman stays null,
// which is what death tests.
void TargetHoneyFlyingEffect::FindFlyingEndPos(int round) {
    woman = nullptr;
    // The manager that owns this target comes first, the global one is the fallback.
    TargetManager* mgr =
        targetObj && targetObj->mTargetMgr ? targetObj->mTargetMgr : TargetManager::Instance();
    if (!mgr) return;
    for (TargetObject* t : mgr->FoundObstacleTarget(round)) {
        auto* ctrl = t->targetCtrl();
        auto* figure = t->shape() ? dynamic_cast<TargetExplodEffect*>(t->animPlayer()) : nullptr;
        if (!ctrl || ctrl->TcType != ObstacleType::Woman || t->IsDead || !figure) continue;
        woman = t;
        // A figure the bees chose no longer cheers.
        figure->IsAttackedByBee = true;
        // A figure without a head node is approached at its root.
        engine::Transform* head = figure->head ? figure->head.get() : &t->gameObject->transform();
        // The position is read once, so the swarm flies to where the head was at this moment, even
        // if the figure moves on.
        FlyingEndPos = head->position();
        curRound = round;
        Flying = true;
        return;
    }
}

void TargetHoneyFlyingEffect::PlayHitEffect(engine::Vector3 at) {
    // swarmPos tracks the swarm on its own, so the flight and the sting still happen when no
    // effect loads.
    swarmPos = at;
    honeyFlyingGo = engine::Ref<engine::GameObject>(MakeEffect(HoneyAttackEffect, at, nullptr));
    if (BeeFlying) PlaySource(*this, BeeFlying.get());
    Say(*this, fmt::format("swarm {} flies from {} to {}", honeyFlyingGo ? honeyFlyingGo->name() : "(none)",
                           Point(at), Point(FlyingEndPos)));
}

// Bursts the hive, shows the burst effect for kBurstShown and sends the swarm out. The end point
// has to be found before PlayHitEffect, which logs it and starts the swarm towards it.
float TargetHoneyFlyingEffect::death(ShootResult* result, ShootData* data) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    if (ExplodeEffect) {
        ExplodeEffect->SetActive(true);
        Say(*this, "burst effect " + ExplodeEffect->name());
        // The timer holds the effect and not the hive, so it still hides the effect after the hive
        // is gone.
        engine::Ref<engine::GameObject> fx = ExplodeEffect;
        tarnix::Game::DelayedCall(
            [fx] {
                if (fx) fx->SetActive(false);
            },
            kBurstShown);
    }
    // Without shot data the search uses round 0.
    FindFlyingEndPos(data ? data->round : 0);
    // The swarm starts at the point of the hit, or at the hive when there is no result. With
    // nobody to sting, the buzz stops at once.
    if (woman)
        PlayHitEffect(result ? result->hitRealPos : transform().position());
    else
        StopSound();
    return 10;
}

void TargetHoneyFlyingEffect::Update() {
    if (Flying) Fly(engine::Time::deltaTime());
}

// Moves the swarm by one frame. On arrival it either covers the figure and stings her after a
// delay, or disperses when she has died or lost her shape during the flight.
void TargetHoneyFlyingEffect::Fly(float dt) {
    engine::Vector3 at = honeyFlyingGo ? honeyFlyingGo->transform().position() : swarmPos;
    engine::Vector3 to = FlyingEndPos - at;
    // Within 0.1 the swarm has arrived. Otherwise the step is cut to the distance left: speed 5
    // with a frame of 0.5 would go 2.5, but at distance 1 it goes 1, and the next frame counts as
    // arrival.
    if (to.magnitude() > 0.1f) {
        // Never past the end: a long frame would send it to and fro around the head.
        at = at + to.normalized() * std::min(static_cast<float>(FlyingSpeed) * dt, to.magnitude());
        swarmPos = at;
        if (honeyFlyingGo) honeyFlyingGo->transform().setPosition(at);
        return;
    }
    // Cleared first, so that the arrival is handled once.
    Flying = false;
    engine::Ref<TargetHoneyFlyingEffect> self(this);
    if (woman && !woman->IsDead && woman->shape()) {
        auto* figure = dynamic_cast<TargetExplodEffect*>(woman->animPlayer());
        if (figure) figure->BeeAction();
        // Without a BeePos node the cover has no parent and stays at FlyingEndPos.
        engine::Transform* beePos = figure && figure->BeePos ? figure->BeePos.get() : nullptr;
        engine::GameObject* cover = MakeEffect(AttackDisappear_long, FlyingEndPos, beePos);
        Say(*this, fmt::format("swarm covers {} ({})", woman->gameObject->name(),
                               cover ? cover->name() : "no effect"));
        // The buzz lasts as long as the cover and is stopped even when the cover did not load.
        DestroyLater(cover, kCoverLasts, [self] {
            if (self) self->StopSound();
        });
        // The sting has its own delay; the method it calls checks again that she is alive and also
        // removes the swarm object.
        tarnix::Game::DelayedCall(
            [self] {
                if (self) self->WomanDeadByBeeAttack();
            },
            kStingDelay);
        return;
    }
    // No sting follows on this path, so the swarm object is removed from here.
    if (honeyFlyingGo) DestroyLater(honeyFlyingGo.get(), kSwarmLasts);
    engine::GameObject* gone = MakeEffect(AttackDisappear_short, FlyingEndPos, nullptr);
    Say(*this,
        fmt::format("swarm disperses at {} ({})", Point(FlyingEndPos), gone ? gone->name() : "no effect"));
    DestroyLater(gone, kDisperseLasts, [self] {
        if (self) self->StopSound();
    });
}

// Kills the figure through the same MultiOnCollider call that takes a shot, with made-up shot
// data, and then removes the swarm object whether or not there was anyone to sting.
void TargetHoneyFlyingEffect::WomanDeadByBeeAttack() {
    if (woman && !woman->IsDead && woman->shape()) {
        // The round is the one the swarm set out in, as stored by FindFlyingEndPos.
        auto data = ShootData::GetData({}, {}, {}, {}, 0, EnvMaterials::None, HitObjectType::None, curRound);
        auto* ctrl = woman->targetCtrl();
        // The first entity's collider stands for the place hit; it stays null when the figure has
        // no controller or entities.
        engine::Collider* c =
            ctrl && !ctrl->entities.empty() ? ctrl->entities.front().collider.get() : nullptr;
        auto result =
            ShootResult::GetData(woman->ID(), {0, 1, 0}, FlyingEndPos, 0, -1, 0, c, data->hitDamage, false);
        // The result is listed in the shot data before the hit is processed, so that both describe
        // the same hit.
        data->listResults.push_back(result);
        // With life down to 1 a single hit should be enough. The log line still asks IsDead
        // instead of taking death for granted.
        woman->setLife(1);
        woman->MultiOnCollider(*data, *result, 0);
        Say(*this, "swarm stings " + woman->gameObject->name() + (woman->IsDead ? " to death" : ""));
    }
    if (honeyFlyingGo) engine::Destroy(honeyFlyingGo.get());
    honeyFlyingGo = {};
}

// The broken pieces stay hidden until Run shows them.
void BreakFruit::Start() {
    if (parts) parts->SetActive(false);
}

void BreakFruit::Run() {
    // breakable doubles as the mark that the fruit is already broken, so repeated calls from
    // ShootFruit do nothing.
    if (breakable || !parts) return;
    parts->SetActive(true);
    breakable = engine::Ref<engine::Transform>(&parts->transform());
    // Detached with its world pose kept, so the pieces no longer follow the fruit and can outlast
    // it.
    breakable->SetParent(nullptr, true);
    breakable->setLocalScale(transform().localScale());
    // The random pitch keeps one break from sounding just like the next.
    if (auto* a = breakable->gameObject().GetComponent<engine::AudioSource>())
        a->setPitch(GameRandom::Get().Range(0.84f, 1.28f));
    const engine::Vector3 from = transform().position();
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < breakable->childCount(); ++i) pieces.push_back(breakable->GetChild(i));
    for (engine::Transform* piece : pieces) {
        engine::GameObject& go = piece->gameObject();
        auto* body = go.GetComponent<engine::Rigidbody>();
        // Pieces may come without physics parts; a body is added where there is none, and a mesh
        // collider only where there is no collider of any kind.
        if (!body) body = go.AddComponent<engine::Rigidbody>();
        if (!go.GetComponent<engine::Collider>()) go.AddComponent<engine::MeshCollider>();
        body->AddExplosionForce(200, from, 3, 0.05f);
        // Asked again here because it may be the collider just added or one the piece already had;
        // both are made convex.
        if (auto* mesh = go.GetComponent<engine::MeshCollider>()) {
            mesh->setConvex(true);
            mesh->setInflateMesh(true);
        }
        // Each piece draws its own time between 5 and 30 seconds, so they vanish one by one.
        DestroyLater(&go, GameRandom::Get().Range(5.0f, 30.0f));
    }
    Say(*this, fmt::format("breaks into {} pieces", pieces.size()));
}

// Runs in every frame while the input is held; BreakFruit::Run ignores the repeats.
void ShootFruit::Update() {
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) return;
    if (auto* fruit = gameObject().GetComponent<BreakFruit>()) fruit->Run();
}

engine::AnimationClip* TargetClips::Load(const std::string& name) {
    // The name is relative to the clip folder: "run" loads "Blueprints/AnimationClips/run".
    return engine::Resources::Load<engine::AnimationClip>("Blueprints/AnimationClips/" + name);
}

// Connects target creation to the config tables, the design data, the battle room and the scene.
// Data is looked up when a callback runs, not here. groupRows and roundMap return copies, while
// record, monster, effect and scoreGroup return pointers the caller does not own and must test for
// null.
TargetSources TargetSources::Defaults() {
    TargetSources s;
    s.record = [](int id) -> const Zt::Protobuf::ProTargetDataCfg* {
        auto* found = tarnix::DataServiceCfgs::targetDataCfgs().Find(id);
        // Null covers both an absent id and a slot with an empty record.
        return found ? found->get() : nullptr;
    };
    s.groupRows = [](int group) {
        std::vector<Zt::Protobuf::ProTargetGroupCfg> out;
        // Goes through the whole table, so the rows keep the table's order; null rows are skipped.
        for (const auto& r : tarnix::DataServiceCfgs::targetGroupCfgs())
            if (r && r->GroupID == group) out.push_back(*r);
        return out;
    };
    s.roundMap = [](int level) {
        // Stays empty when the design data or the level is missing.
        std::map<int, int> out;
        if (auto root = tarnix::DataService::instance()->gamePredata())
            if (auto it = root->levels().find(level); it != root->levels().end())
                for (const auto& [id, round] : it->second.roundtargetids()) out[id] = round;
        return out;
    };
    // The row handed out points into the design data: the root read last is held until the next lookup.
    auto held = std::make_shared<std::shared_ptr<tarnix::data::GamePredata>>();
    // Copies of this lambda share one holder. A lookup through any of them can replace the root,
    // after which an earlier row is valid only while something else still holds the old data.
    s.monster = [held](int id) -> const tarnix::data::MonsterData* {
        *held = tarnix::DataService::instance()->gamePredata();
        const auto& root = *held;
        if (!root) return nullptr;
        auto it = root->monsterdatas().find(id);
        return it == root->monsterdatas().end() ? nullptr : &it->second;
    };
    s.effect = [](int id) -> const Zt::Protobuf::ProTargetEffectCfg* {
        auto effects = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetEffectProxy>();
        auto rec = effects ? effects->get(id) : nullptr;
        // The pointer owns nothing; it is good only as long as the proxy goes on holding the
        // record.
        return rec.get();
    };
    s.monsterHp = [](tarnix::data::MonsterType type, int id) {
        return BattleRoomManager::Instance().GetMonsterHp(type, id);
    };
    s.scoreGroup = [](int group) -> const std::vector<int>* {
        auto proxy = Zt::Data::DataCore::Instance().getConfigProxy<Zt::Data::TargetScoreProxy>();
        return proxy ? proxy->getByGroup(group) : nullptr;
    };
    // Looked up by name on each call, so a TargetGroup from a newly loaded scene is found; null
    // when there is none.
    s.targetRoot = [] {
        engine::GameObject* g = engine::GameObject::Find("TargetGroup");
        return g ? &g->transform() : nullptr;
    };
    return s;
}

ENGINE_COMPONENT_TYPES(TargetController) {
    using tarnix::TargetController;
    // The strings are the spellings the registry knows for the values, so a new value has to be
    // added here as well as to the enum.
    engine::ComponentTypes::DefineEnum<ObstacleType>({{"None", ObstacleType::None},
                                                      {"Woman", ObstacleType::Woman},
                                                      {"Bee", ObstacleType::Bee},
                                                      {"OilDrum", ObstacleType::OilDrum},
                                                      {"KPObstacle", ObstacleType::KPObstacle},
                                                      {"KPMonster", ObstacleType::KPMonster},
                                                      {"KPMonsterBullet", ObstacleType::KPMonsterBullet}});
    engine::ComponentTypes::DefineEnum<TargetPromptType>({{"None", TargetPromptType::None},
                                                          {"CanAttack", TargetPromptType::CanAttack},
                                                          {"ForbidAttack", TargetPromptType::ForbidAttack}});
    // colliders and scores go through accessor pairs instead of plain members. The other strings
    // match their members' names, including the spelling of "autoDestoryOnAnimEnd".
    engine::ComponentTypes::Define<TargetController>("TargetController")
        .Base<engine::Component>()
        .Field("autoDestoryOnAnimEnd", &TargetController::autoDestoryOnAnimEnd)
        .Field("TcType", &TargetController::TcType)
        .Field("CameraFollow", &TargetController::CameraFollow)
        .Field("DelayMatchedTime", &TargetController::DelayMatchedTime)
        .Field("promptType", &TargetController::promptType)
        .Prop("colliders", &TargetController::colliderRefs, &TargetController::setColliderRefs)
        .Prop("scores", &TargetController::colliderScores, &TargetController::setColliderScores);
    engine::ComponentTypes::Define<AnimationPlayer>("AnimationPlayer").Base<engine::Component>();
    engine::ComponentTypes::Define<ExplodingFruit>("ExplodingFruit")
        .Base<AnimationPlayer>()
        .Field("defaultExplosionForce", &ExplodingFruit::defaultExplosionForce)
        .Field("destroyAfterSeconds", &ExplodingFruit::destroyAfterSeconds)
        .Field("splashEffect", &ExplodingFruit::splashEffect)
        .Field("AwakeSound", &ExplodingFruit::AwakeSound)
        .Field("extra_simple_c", &ExplodingFruit::extra_simple_c)
        .Field("ExtraCollider", &ExplodingFruit::ExtraCollider)
        .Field("ExtraBody", &ExplodingFruit::ExtraBody)
        .Field("goldCollison", &ExplodingFruit::goldCollison);
    // Adds no fields; the pig is set up through those of ExplodingFruit.
    engine::ComponentTypes::Define<ExplodingKeyPig>("ExplodingKeyPig").Base<ExplodingFruit>();
    // Lists only what the hive adds to the fruit's fields.
    engine::ComponentTypes::Define<TargetHoneyFlyingEffect>("TargetHoneyFlyingEffect")
        .Base<ExplodingFruit>()
        .Field("SurroundEffect", &TargetHoneyFlyingEffect::SurroundEffect)
        .Field("HoneyAttackEffect", &TargetHoneyFlyingEffect::HoneyAttackEffect)
        .Field("ExplodeEffect", &TargetHoneyFlyingEffect::ExplodeEffect)
        .Field("AttackDisappear_long", &TargetHoneyFlyingEffect::AttackDisappear_long)
        .Field("AttackDisappear_short", &TargetHoneyFlyingEffect::AttackDisappear_short)
        .Field("BlockColliders", &TargetHoneyFlyingEffect::BlockColliders)
        .Field("BeeFlying", &TargetHoneyFlyingEffect::BeeFlying)
        .Field("FlyingSpeed", &TargetHoneyFlyingEffect::FlyingSpeed);
    engine::ComponentTypes::Define<BreakFruit>("BreakFruit")
        .Base<AnimationPlayer>()
        .Field("parts", &BreakFruit::parts);
    engine::ComponentTypes::Define<ShootFruit>("ShootFruit").Base<engine::Component>();
    // The Prop pairs flatten the nested shape: data names center or aniPlayer as if they belonged
    // to TargetData itself, while the lambdas read and write d.shape.
    engine::ComponentTypes::Define<TargetData>("TargetData")
        .Base<engine::Component>()
        .Field("TargetScoreAreaGroupID", &TargetData::TargetScoreAreaGroupID)
        .Field("TargetEffectID", &TargetData::TargetEffectID)
        .Prop(
            "center", [](const TargetData& d) { return d.shape.center; },
            [](TargetData& d, engine::Ref<engine::Transform> v) { d.shape.center = v; })
        .Prop(
            "HitDeathNode", [](const TargetData& d) { return d.shape.HitDeathNode; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.HitDeathNode = v; })
        .Prop(
            "EventNodeName", [](const TargetData& d) { return d.shape.EventNodeName; },
            [](TargetData& d, engine::Ref<engine::GameObject> v) { d.shape.EventNodeName = v; })
        .Prop(
            "aniPlayer", [](const TargetData& d) { return d.shape.aniPlayer; },
            [](TargetData& d, engine::Ref<AnimationPlayer> v) { d.shape.aniPlayer = v; });
}

// Declared by hand, so each name has to match its registration unit; HaemalStrand's is the one
// covering both life bar components.
int skarnwell_types_Destruction();
int skarnwell_types_HaemalStrand();
int skarnwell_types_TargetEffects();
int skarnwell_types_ExplodEffect();
int skarnwell_types_TargetAnimHooks();

namespace targets {
// The sum itself carries no information. The calls make the linker keep the object files that hold
// the registrations, which it could otherwise drop from a static library, so a new registration
// unit has to be added here too.
int LinkComponentTypes() {
    // Target and field files name the frame's render components too.
    return Zt::Framework::LinkComponentTypes() + skarnwell_types_TargetController() + LinkFieldPluginTypes() +
           skarnwell_types_Destruction() + skarnwell_types_HaemalStrand() + skarnwell_types_TargetEffects() +
           skarnwell_types_ExplodEffect() + skarnwell_types_TargetAnimHooks();
}
}  // namespace targets
