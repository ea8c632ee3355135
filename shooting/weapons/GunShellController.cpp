#include "shooting/weapons/GunShellController.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "frame/ObjectPools.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "shooting/ShootingHooks.h"

using engine::Vector3;

void GunShellController::SpawnFromWeapon(engine::Transform* shellOuter, const engine::Blueprint* shellObj,
                                         bool isDisorderly) {
    if (!shellObj || !shellOuter) return;
    engine::GameObject* shell = tarnix::ObjectPools::GetObject(shellObj);
    if (!shell) return;
    shell->transform().setRotation(GameRandom::Get().rotation());
    shell->transform().setPosition(shellOuter->position());
    float f = GameRandom::Get().Range(0.75f * shelloutForce, 1.25f * shelloutForce);
    Vector3 force =
        isDisorderly ? Vector3(f, 0, GameRandom::Get().Range(-5.0f, 35.0f)) : shellOuter->forward() * f;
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
    shellRigi->setMaxAngularVelocity(GameRandom::Get().Range(26.0f, 38.0f));
    shellRigi->setAngularVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setVelocity(Vector3(0, 2.5f, 0));
    shellRigi->setConstraints(engine::RigidbodyConstraints::None);
    AddTorque(GameRandom::Get().Range(-0.25f, 0.4f));
    RemoveShell();
}

void GunShellController::AddTorque(float value) {
    if (!shellRigi) return;
    Vector3 euler = GameRandom::Get().rotation().eulerAngles();
    shellRigi->AddRelativeTorque(euler * (GameRandom::Get().value() > 0.5f ? value : -value));
}

void GunShellController::RemoveShell() {
    Invoke([this] { ReturnObjToPool(); }, 0.5f);
    if (!SoundController::IsSoundOn()) return;
    const auto& hooks = ShootingHooks::Get();
    if (hooks.casingPlaying && hooks.casingPlaying()) return;
    if (hooks.playCasing) hooks.playCasing(0.2f);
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
