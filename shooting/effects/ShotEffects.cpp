/*
 * Runs the visual and sound effects around a shot: breaking wood, the explosion, animation-event
 * sounds, the skybox keyword and wind on particles. The wood effect is spawned through a static
 * call that places the object and lets its controller throw the pieces. Explosion and wind spread
 * their work over frames with coroutines, while the animation relays act at once. The block at the
 * end registers the component classes by name, with the fields that are exposed by name.
 */
#include "shooting/effects/ShotEffects.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Input.h"
#include "engine/Messenger.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "frame/Game.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundEnum.h"
#include "frame/sound/SoundManager.h"
#include "game/GameRandom.h"
#include "shooting/WindManager.h"
#include "shooting/weapons/WeaponSounds.h"

using engine::Vector3;

// Wood break.

void WoodBreakEffectController::WoodBreakEffect(float defaultForce, float pos_x, float pos_y, float pos_z,
                                                float woodScale) {
    engine::GameObject* g = morlen::Utils::CreateSceneObjectWithName("Blueprints/Effect/WoodBreakEffect",
                                                                     nullptr, Vector3::zero());
    if (!g) return;
    // The object is created at the origin, then placed and scaled before Explode, so the pieces
    // are already in position when the forces are applied.
    g->transform().setPosition(Vector3(pos_x, pos_y, pos_z));
    g->transform().setLocalScale(Vector3(woodScale, woodScale, woodScale));
    // Explode also schedules the object's removal.
    if (auto* c = g->GetComponent<WoodBreakEffectController>()) c->Explode(defaultForce);
}

// Collects the direct children as pieces, and Explode walks this list, so it must be filled before
// Explode is called. Deeper descendants are not included.
void WoodBreakEffectController::Awake() {
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::Transform* piece = transform().GetChild(i);
        pieces.push_back(piece);
        // The local pose is taken here, before physics can move the piece.
        mOrigPositions[piece] = piece->localPosition();
        mOrigRotations[piece] = piece->localRotation();
    }
}

// Gives each piece its own random direction and push, then removes the whole effect after two
// seconds. Pieces without a rigidbody only get their collider enabled.
void WoodBreakEffectController::Explode(float force) {
    const Vector3 base(0, 0, force);
    for (auto& piece : pieces) {
        if (!piece) continue;
        if (auto* c = piece->gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
        // The direction is one unit forward plus 0.4 to 0.8 up, and the next line adds up to 0.9
        // to either side. It is not normalised, so a wider spread also means a stronger push.
        Vector3 dir = Vector3::forward() + Vector3::up() * GameRandom::Get().Range(0.4f, 0.8f);
        dir = dir + Vector3::left() * GameRandom::Get().Range(-0.9f, 0.9f);
        if (auto* rb = piece->gameObject().GetComponent<engine::Rigidbody>()) {
            // A kinematic body does not respond to forces, so this has to come before AddForce and
            // AddTorque.
            rb->setIsKinematic(false);
            // Clearing both velocities makes the throw depend on the new force alone.
            rb->setVelocity(Vector3::zero());
            rb->setAngularVelocity(Vector3::zero());
            // The forward part counts twice, once in base and once in dir. With force 100, 0.6 up
            // and no sideways part, the push is (0, 60, 200).
            rb->AddForce(base + dir * force);
            // The torque axis is perpendicular to both the effect's up and the piece's direction,
            // so pieces thrown differently also tumble differently.
            rb->AddTorque(Vector3::Cross(transform().up(), dir));
        }
    }
    // The delayed call holds a reference to the object instead of this, because the object may be
    // destroyed by something else within the two seconds; the check then skips it.
    engine::Ref<engine::GameObject> self(&gameObject());
    tarnix::Game::DelayedCall(
        [self] {
            if (self) engine::Destroy(self.get());
        },
        2.0f);
}

// Explosion.

std::vector<engine::ParticleSystem*> Explosion::Systems() const {
    // Gathers the particle systems that are assigned, so Update can play or pause them without
    // testing each one.
    std::vector<engine::ParticleSystem*> out;
    for (auto* p : {ExplodeVideoParticles.get(), ExplodeVideoParticles_Ground.get(), SmokeParticles.get(),
                    SparkParticles.get()})
        if (p) out.push_back(p);
    return out;
}

void Explosion::Update() {
    if (engine::Input::GetButtonDown("Fire1")) {
        for (auto* p : Systems()) p->Play();
        if (ExplodeAudio) ExplodeAudio->Play();
        if (ScorchMark) ScorchMark->SetActive(true);
        // Cleared before Fade starts, so that the fade advances from its first step.
        pauseTime = 0;
        StartCoroutine(Fade());
    }
    // Tested after Fire1, so if both buttons go down in one frame the particles end up paused.
    if (engine::Input::GetButtonDown("Fire2")) {
        for (auto* p : Systems()) p->Pause();
        pauseTime = 1;
    }
}

// Moves the light from fadeStart to fadeEnd, one step per frame. With fadeTime 2 and t at 0.5, the
// intensity is a quarter of the way. If both are zero the loop is skipped, and the division with
// it.
engine::Routine Explosion::Fade() {
    while (t < fadeTime) {
        if (pauseTime == 0) t += engine::Time::deltaTime();
        if (ExplodeLight) ExplodeLight->setIntensity(engine::Mathf::Lerp(fadeStart, fadeEnd, t / fadeTime));
        co_yield nullptr;
    }
    // Back to zero, so that a later Fire1 fades from the beginning.
    t = 0;
}

// Animation-event relays.

void AnimatSoundEvent::AnimSoundEvt(const std::string& soundName) {
    if (soundClips.empty() || !SoundController::IsSoundOn() || soundName.empty()) return;
    for (auto& clip : soundClips)
        if (clip && clip->name() == soundName)
            Zt::Sound::SoundManager::Instance()->PlayClip(clip.get(), false,
                                                          static_cast<int>(Zt::Sound::MuteType::SoundEff));
}

void AnimatSoundEvent::PlaySound(int sound) {
    // The sound switch is tested here, which covers the fixed-sound methods below too.
    if (!SoundController::IsSoundOn()) return;
    Zt::Sound::SoundManager::Instance()->PlaySoundfx(sound, false);
}

void AnimatSoundEvent::PlayFillBulletSound() {
    PlaySound(static_cast<int>(Zt::Sound::SoundEnum::wep_insert_bul));
}

void AnimatSoundEvent::PlayReloadCrossBow(const std::string& /*soundName*/) {
    PlaySound(static_cast<int>(Zt::Sound::SoundEnum::Crossbow_PSE_Reload));
}

void AnimatorEvent::OnOpenWeaponScope() {
    engine::Messenger::Broadcast("ON_SWITCH_SCOPE", true);
}

void AnimatorEvent::PlayReloadSound() {
    if (needReload) WeaponSounds::Play("clip_sidefront", 0);
}

void FantasiticSkyBox::Start() {
    if (auto* sky = engine::RenderSettings::skybox()) sky->EnableKeyword("_FANCY_STUFF");
}

// The search includes inactive children, so systems that are switched on later are also in the
// list.
void WindEffect::Awake() {
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) windParticles.emplace_back(ps);
}

void WindEffect::Start() {
    if (!windParticles.empty()) StartCoroutine(coEffectOnWind());
}

engine::Routine WindEffect::coEffectOnWind() {
    // The wind is read once, so a change of wind during the pass does not reach the remaining
    // systems.
    const engine::Vector3 force = WindManager::Instance().getActivatedWind();
    std::vector<engine::ParticleSystem::Particle> live;
    for (const auto& ps : windParticles) {
        if (!ps) continue;
        // GetParticles fills this buffer, so it must have room for the system's maximum. A
        // negative maximum is raised to zero first, since the cast would turn it into a huge size.
        live.resize(static_cast<std::size_t>(std::max(0, ps->main().maxParticles)));
        int n = ps->GetParticles(live);
        // Only x is replaced; the particle keeps its y and z velocity.
        for (int i = 0; i < n; ++i) live[static_cast<std::size_t>(i)].velocity.x = force.x * REV_WIND_FORCE;
        // The edited particles are copies, so they have no effect until they are written back.
        ps->SetParticles(live, n);
        // Waiting three frames after each system spreads the cost: four systems take twelve
        // frames. Each system is handled once, so particles emitted after its turn keep their own
        // velocity.
        for (int frame = 0; frame < 3; ++frame) co_yield nullptr;
    }
}

ENGINE_COMPONENT_TYPES(ShotEffects) {
    using engine::ComponentTypes;
    ComponentTypes::Define<WoodBreakEffectController>("WoodBreakEffectController").Base<engine::Component>();
    // Exposes the assigned objects and fade settings by name; the running state, t and pauseTime,
    // is left out.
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
