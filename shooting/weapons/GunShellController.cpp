#include "shooting/weapons/GunShellController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "frame/Game.h"
#include "frame/ObjectPools.h"
#include "frame/sound/SoundController.h"
#include "frame/sound/SoundManager.h"

using engine::Vector3;

void GunShellController::SpawnFromWeapon(engine::Transform* shellOuter, const engine::Blueprint* shellObj,
                                         bool isDisorderly) {
    if (!shellObj || !shellOuter) return;
    engine::GameObject* shell = tarnix::ObjectPools::GetObject(shellObj);
    if (!shell) return;
    shell->transform().setRotation(engine::Random::rotation());
    shell->transform().setPosition(shellOuter->position());
    float f = engine::Random::Range(0.75f * shelloutForce, 1.25f * shelloutForce);
    Vector3 force =
        isDisorderly ? Vector3(f, 0, engine::Random::Range(-5.0f, 35.0f)) : shellOuter->forward() * f;
    if (auto* c = shell->GetComponent<GunShellController>()) c->Configure(force / 45.0f);
}

void GunShellController::Awake() {
    shellTrans = &transform();
}

void GunShellController::Configure(Vector3 outForce) {
    if (!shellRigi) return;
    shellRigi->transform().setLocalPosition(Vector3::zero());
    shellRigi->transform().setLocalRotation(engine::Quaternion::identity());
    shellRigi->setUseGravity(true);
    shellRigi->setIsKinematic(false);
    shellRigi->AddForce(outForce, engine::ForceMode::Impulse);
    shellRigi->setMaxAngularVelocity(engine::Random::Range(26.0f, 38.0f));
    shellRigi->setAngularVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setConstraints(engine::RigidbodyConstraints::None);
    AddTorque(engine::Random::Range(-0.25f, 0.4f));
    RemoveShell();
}

void GunShellController::AddTorque(float value) {
    if (!shellRigi) return;
    Vector3 euler = engine::Random::rotation().eulerAngles();
    shellRigi->AddRelativeTorque(euler * (engine::Random::value() > 0.5f ? value : -value));
}

void GunShellController::RemoveShell() {
    Invoke([this] { ReturnObjToPool(); }, 0.5f);
    if (!SoundController::IsSoundOn()) return;
    bool playing = casingPlaying ? casingPlaying()
                                 : Zt::Sound::SoundManager::Instance()->IsPlaying(
                                       "casing_45mm", static_cast<int>(Zt::Sound::MuteType::SoundEff));
    if (playing) return;
    if (playCasing) {
        playCasing(0.2f);
        return;
    }
    tarnix::Game::DelayedCall(
        [] {
            Zt::Sound::SoundManager::Instance()->Play(
                "casing_45mm", static_cast<int>(Zt::Sound::MuteType::SoundEff), false, 1);
        },
        0.2f);
}

void GunShellController::ReturnObjToPool() {
    tarnix::ObjectPools::Destroy(&gameObject());
}

ENGINE_COMPONENT_TYPES(GunShellController) {
    engine::ComponentTypes::Define<GunShellController>("GunShellController")
        .Base<engine::Component>()
        .Field("lifetime", &GunShellController::lifetime)
        .Field("shellRigi", &GunShellController::shellRigi);
}
