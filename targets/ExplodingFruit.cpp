/*
 * Bursts a fruit into pieces and can put it together again. Awake gathers the pieces with their
 * resting poses, hit and death both lead to Explode, and Reset restores the poses. Explode hides
 * the whole fruit, throws the pieces, plays the splash and schedules deactivation. hasExploded
 * ties these together: it blocks a second burst until Reset clears it.
 */
#include "targets/ExplodingFruit.h"

#include <fmt/format.h>

#include "SpecialTargetCalls.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Renderer.h"
#include "frame/Game.h"
#include "game/GameRandom.h"
#include "targets/TargetHooks.h"

using namespace targets::special_calls;

void ExplodingFruit::Awake() {
    FindParts();
    if (goldCollison) goldCollison->setPosition({0, 0, 0});
}

// Records local poses, so it has to run before anything moves the pieces. The lists are cleared
// first, so a repeated call does not double them. Pieces come from the inner and common roots; the
// outer root is only hidden as a whole.
void ExplodingFruit::FindParts() {
    partsOuterRoot = engine::Ref<engine::Transform>(transform().Find("Parts outer"));
    partsInnerRoot = engine::Ref<engine::Transform>(transform().Find("Parts inner"));
    partsCommonRootTransform = engine::Ref<engine::Transform>(transform().Find("Parts common"));
    splashSounds.clear();
    // The awake sound is no splash.
    for (auto* a : gameObject().GetComponentsInChildren<engine::AudioSource>(true))
        if (a != AwakeSound.get()) splashSounds.emplace_back(a);
    parts.clear();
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

// A further hit after the burst still returns 10, though Explode then does nothing.
float ExplodingFruit::hit(ShootResult*, ShootData*, int) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

float ExplodingFruit::death(ShootResult*, ShootData*) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    return 10;
}

void ExplodingFruit::FallDown() {
    if (!ExtraBody || ExtraCollider.empty()) return;
    // Colliders are enabled before the body starts to fall, so it has a shape to land on.
    for (auto& c : ExtraCollider)
        if (c) c->setEnabled(true);
    ExtraBody->setIsKinematic(false);
    ExtraBody->setUseGravity(true);
}

void ExplodingFruit::PlaySplashSound(bool stopAwake) {
    // Leaving here also leaves the awake sound playing. The empty test protects the indexing
    // below.
    if (splashSounds.empty() || TargetHooks::Get().EffectsMuted()) return;
    if (stopAwake && AwakeSound) StopSource(AwakeSound.get());
    // Relies on the integer Range excluding its upper bound: three sounds must give 0, 1 or 2.
    const int at = GameRandom::Get().Range(0, static_cast<int>(splashSounds.size()));
    PlaySource(*this, splashSounds[static_cast<std::size_t>(at)].get());
}

void ExplodingFruit::HideWhole() {
    // Components are disabled rather than the fruit's own object, because deactivating that would
    // also switch off the child pieces about to be thrown.
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (partsOuterRoot) partsOuterRoot->gameObject().SetActive(false);
    if (auto* c = gameObject().GetComponent<engine::Collider>()) c->setEnabled(false);
    if (extra_simple_c) extra_simple_c->setEnabled(false);
}

void ExplodingFruit::Splash() {
    if (!splashEffect) return;
    // The effect is set upright whatever the tilt of the fruit.
    splashEffect->transform().setRotation(engine::Quaternion::identity());
    splashEffect->transform().setPosition(transform().position());
    if (auto* ps = splashEffect->GetComponent<engine::ParticleSystem>()) ps->Play();
    Say(*this, "splash " + splashEffect->name() + " at " + Point(transform().position()));
}

void ExplodingFruit::AfterBurst() {
    // Zero or a negative value leaves the burst fruit in place.
    if (destroyAfterSeconds <= 0) return;
    // The call holds a Ref and tests it when it fires, as the fruit may be gone by then.
    engine::Ref<ExplodingFruit> self(this);
    tarnix::Game::DelayedCall(
        [self] {
            if (self) self->Deactivate();
        },
        destroyAfterSeconds);
}

void ExplodingFruit::Explode(std::optional<engine::Vector3> force) {
    if (hasExploded) return;
    // Reset does not clear this count, so it runs on across repeated bursts.
    ++bursts;
    PlaySplashSound(true);
    const float strength = force ? force->magnitude() : defaultExplosionForce;
    const engine::Vector3 base = force.value_or(engine::Vector3{0, 0, 0});
    HideWhole();
    if (partsInnerRoot) partsInnerRoot->gameObject().SetActive(true);
    thrown.clear();
    const engine::Vector3 innerUp = partsInnerRoot ? partsInnerRoot->up() : engine::Vector3::up();
    for (auto& p : parts) {
        if (!p.part) continue;
        engine::GameObject& piece = p.part->gameObject();
        if (auto* mesh = piece.GetComponent<engine::MeshCollider>()) mesh->setConvex(true);
        const float r1 = GameRandom::Get().Range(0.4f, 0.8f);
        const float r2 = GameRandom::Get().Range(-0.9f, 0.9f);
        const engine::Vector3 spread =
            engine::Vector3::forward() + engine::Vector3::up() * r1 + engine::Vector3::left() * r2;
        // With a force of (0, 0, 300) strength is 300. For r1 = 0.5 and r2 = 0.2 the spread adds
        // 300 forward, 150 up and 60 left to that base. Without a force the base is zero and only
        // the spread, scaled by defaultExplosionForce, remains.
        const engine::Vector3 push = base + spread * strength;
        thrown.push_back(push);
        if (auto* body = piece.GetComponent<engine::Rigidbody>()) {
            // The body is made dynamic so that the force acts on it, and old motion is zeroed so
            // that a reused piece flies only from this push.
            body->setIsKinematic(false);
            body->setVelocity({0, 0, 0});
            body->setAngularVelocity({0, 0, 0});
            body->AddForce(push);
            // The torque axis is perpendicular to the throw, so pieces tumble as they fly. When
            // innerUp is straight up, the r1 share drops out, since the cross product of parallel
            // vectors is zero.
            body->AddTorque(engine::Vector3::Cross(innerUp, spread));
        }
    }
    Say(*this, fmt::format("bursts: {} pieces thrown, force {:.0f}", parts.size(), strength));
    Splash();
    AfterBurst();
    hasExploded = true;
}

void ExplodingFruit::Reset() {
    for (auto& p : parts) {
        if (!p.part) continue;
        p.part->setLocalPosition(p.position);
        p.part->setLocalRotation(p.rotation);
    }
    // The common root stays active, so its bodies are frozen to hold the restored pose; the inner
    // root is simply switched off.
    if (partsCommonRootTransform)
        for (int i = 0; i < partsCommonRootTransform->childCount(); ++i)
            if (auto* body =
                    partsCommonRootTransform->GetChild(i)->gameObject().GetComponent<engine::Rigidbody>())
                body->setIsKinematic(true);
    if (partsInnerRoot) partsInnerRoot->gameObject().SetActive(false);
    if (auto* r = gameObject().GetComponent<engine::Renderer>()) r->setEnabled(true);
    if (auto* c = gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
    // From here on Explode can run again.
    hasExploded = false;
}
