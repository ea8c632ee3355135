/*
 * Breaks a wooden object into flying pieces and registers the effect components by name.
 * WoodBreakEffect creates the object, places it and calls Explode on its controller. Explode works
 * on the pieces that Awake collected from the children, so Awake has to run first. Two seconds
 * after the throw the whole object is destroyed.
 */
#include "shooting/effects/WoodBreakEffectController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "game/GameRandom.h"
#include "shooting/effects/AnimatSoundEvent.h"
#include "shooting/effects/AnimatorEvent.h"
#include "shooting/effects/Explosion.h"
#include "shooting/effects/FPSParticleSystemScaler.h"
#include "shooting/effects/FantasiticSkyBox.h"
#include "shooting/effects/MirrorReflection.h"
#include "shooting/effects/WindEffect.h"

using engine::Vector3;

// Does nothing if the object cannot be created. The one scale value is used on all three axes, so
// the wood keeps its proportions.
void WoodBreakEffectController::WoodBreakEffect(float defaultForce, float pos_x, float pos_y, float pos_z,
                                                float woodScale) {
    engine::GameObject* g = morlen::Utils::CreateSceneObjectWithName("Blueprints/Effect/WoodBreakEffect",
                                                                     nullptr, Vector3::zero());
    if (!g) return;
    g->transform().setPosition(Vector3(pos_x, pos_y, pos_z));
    g->transform().setLocalScale(Vector3(woodScale, woodScale, woodScale));
    if (auto* c = g->GetComponent<WoodBreakEffectController>()) c->Explode(defaultForce);
}

void WoodBreakEffectController::Awake() {
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* piece = transform().GetChild(i);
        pieces.push_back(piece);
        // Keyed by the piece's transform, so a pose can be looked up without relying on child
        // order.
        mOrigPositions[piece] = piece->localPosition();
        mOrigRotations[piece] = piece->localRotation();
    }
}

void WoodBreakEffectController::Explode(float force) {
    const Vector3 base(0, 0, force);
    for (auto& piece : pieces) {
        // A piece may have been destroyed on its own since Awake, so the reference is tested
        // before use.
        if (!piece) continue;
        if (auto* c = piece->gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
        // Each piece draws its own random values, which makes the pieces fan out instead of moving
        // as one block.
        Vector3 dir = Vector3::forward() + Vector3::up() * GameRandom::Get().Range(0.4f, 0.8f);
        // The range is symmetric around zero, so a piece may go left or right.
        dir = dir + Vector3::left() * GameRandom::Get().Range(-0.9f, 0.9f);
        if (auto* rb = piece->gameObject().GetComponent<engine::Rigidbody>()) {
            // The body must leave kinematic mode before the forces below can move it.
            rb->setIsKinematic(false);
            rb->setVelocity(Vector3::zero());
            rb->setAngularVelocity(Vector3::zero());
            // The whole push grows in step with force. With force 50, 0.4 up and 0.9 to the left,
            // it is (-45, 20, 100).
            rb->AddForce(base + dir * force);
            rb->AddTorque(Vector3::Cross(transform().up(), dir));
        }
    }
    // The callback runs after this method has returned, so it keeps its own reference and tests
    // it, in case the object is already gone.
    engine::Ref<engine::GameObject> self(&gameObject());
    tarnix::Game::DelayedCall(
        [self] {
            if (self) engine::Destroy(self.get());
        },
        2.0f);
}

// Each string is the name under which a class or field is known to the component system, so
// renaming the C++ member leaves the string to be kept as it is.
ENGINE_COMPONENT_TYPES(ShotEffects) {
    using engine::ComponentTypes;
    ComponentTypes::Define<WoodBreakEffectController>("WoodBreakEffectController").Base<engine::Component>();
    ComponentTypes::Define<Explosion>("Explosion")
        .Base<engine::Component>()
        .Field("ExplodeVideoParticles", &Explosion::ExplodeVideoParticles)
        .Field("ExplodeVideoParticles_Ground", &Explosion::ExplodeVideoParticles_Ground)
        .Field("SmokeParticles", &Explosion::SmokeParticles)
        .Field("SparkParticles", &Explosion::SparkParticles)
        .Field("ExplodeLight", &Explosion::ExplodeLight)
        .Field("ExplodeAudio", &Explosion::ExplodeAudio)
        .Field("ScorchMark", &Explosion::ScorchMark)
        .Field("fadeStart", &Explosion::fadeStart)
        .Field("fadeEnd", &Explosion::fadeEnd)
        .Field("fadeTime", &Explosion::fadeTime);
    ComponentTypes::Define<AnimatSoundEvent>("AnimatSoundEvent")
        .Base<engine::Component>()
        .Field("soundClips", &AnimatSoundEvent::soundClips);
    ComponentTypes::Define<AnimatorEvent>("AnimatorEvent")
        .Base<engine::Component>()
        .Field("needReload", &AnimatorEvent::needReload);
    ComponentTypes::Define<FantasiticSkyBox>("FantasiticSkyBox").Base<engine::Component>();
    ComponentTypes::Define<WindEffect>("WindEffect").Base<engine::Component>();
    ComponentTypes::Define<FPSParticleSystemScaler>("FPSParticleSystemScaler")
        .Base<engine::Component>()
        .Field("particlesScale", &FPSParticleSystemScaler::particlesScale);
    ComponentTypes::Define<MirrorReflection>("MirrorReflection").Base<engine::Component>();
}
