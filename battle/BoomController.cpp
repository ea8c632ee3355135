/*
 * Bursts a target into loose pieces when it dies, plays an effect and passes a damage rectangle
 * around it to KilledWithRectangle. Awake has to run first, since the pieces it records are the
 * ones Explode throws. death drives the rest in order: Explode, PlayEffect, the area damage, then
 * the warning sign and the blastTipExplode callback.
 */
#include "battle/BoomController.h"

#include <algorithm>
#include <cmath>

#include "GamePredata.pb.h"
#include "battle/BlastingPromptCtrl.h"
#include "battle/MonsterHits.h"
#include "data/MonsterRows.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "frame/scene/MorlenUtils.h"
#include "frame/sound/SoundController.h"
#include "game/GameRandom.h"
#include "shooting/ShootData.h"
#include "targets/TargetManager.h"
#include "targets/TargetObject.h"

void BoomController::Awake() {
    // Without partsInnerRoot both lists stay empty, and Explode then has no pieces to throw.
    if (!partsInnerRoot) return;
    engine::Transform& inner = partsInnerRoot->transform();
    for (int i = 0; i < inner.childCount(); ++i) {
        engine::Transform* piece = inner.GetChild(i);
        mOrigPositions.emplace_back(piece, piece->localPosition());
        mOrigRotations.emplace_back(piece, piece->localRotation());
    }
}

float BoomController::hit(ShootResult*, ShootData*, int) {
    return 0;
}

int BoomController::BlastDamage(const tarnix::data::MonsterData& row, float shotBaseDamage) {
    return tarnix::MonsterRows::ExplosionDamage(row, shotBaseDamage);
}

// The rectangle is 2r wide and 3r high, with an upward offset of 15 percent of its height. For r =
// 2 the size is 4 by 6 and the offset 0.9.
std::array<engine::Vector3, 4> BoomController::BlastArea(engine::Vector3 model, float r) {
    engine::Vector2 size{2 * r, 2 * r * 1.5f};
    engine::Vector2 offset{0, size.y * 0.15f};
    return morlen::Utils::GetRectangle(model, offset, size);
}

// The area damage needs shot data, a manager with a monster source and a row for the target's ID.
// When one of them is missing that step is skipped, while the pieces, the effect, the sign and the
// callback still get their turn.
float BoomController::death(ShootResult*, ShootData* data) {
    Explode(engine::Vector3{0, 0, defaultExplosionForce});
    PlayEffect();
    if (data && targetObj && targetObj->mTargetMgr && targetObj->mTargetMgr->sources.monster) {
        if (const auto* row = targetObj->mTargetMgr->sources.monster(targetObj->m_targetData.ID)) {
            int damage = BlastDamage(*row, static_cast<float>(data->baseDamage));
            engine::Transform* model =
                targetObj->ModelCenter ? targetObj->ModelCenter.get() : &targetObj->gameObject->transform();
            auto corners = BlastArea(model->position(), targetObj->BoomRadius);
            targetObj->KilledWithRectangle(data->round, damage, {corners.begin(), corners.end()});
        }
    }
    if (targetObj)
        if (BlastingPromptCtrl* tip = BlastingPromptCtrl::Of(*targetObj)) tip->OnExplode();
    if (blastTipExplode) blastTipExplode();
    return 2;
}

void BoomController::Explode(std::optional<engine::Vector3> force) {
    if (mHasExploded) return;
    float f = force ? force->magnitude() : defaultExplosionForce;
    engine::Vector3 base = force.value_or(engine::Vector3{});
    if (partsOuterRoot) partsOuterRoot->SetActive(false);
    if (partsInnerRoot) {
        partsInnerRoot->SetActive(true);
        if (!splashSounds.empty() && SoundController::IsSoundOn()) {
            // The index relies on Range leaving out its upper bound, since size() itself would be
            // past the end.
            auto* s = splashSounds[static_cast<std::size_t>(
                GameRandom::Get().Range(0, static_cast<int>(splashSounds.size())))];
            if (s) s->Play();
        }
    }
    const engine::Vector3 forward{0, 0, 1}, up{0, 1, 0}, left{-1, 0, 0};
    engine::Vector3 spinAxis = partsInnerRoot ? partsInnerRoot->transform().up() : up;
    for (auto& [piece, pos] : mOrigPositions) {
        if (!piece) continue;
        if (auto* c = piece->gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
        float r1 = GameRandom::Get().Range(0.4f, 0.8f);
        float r2 = GameRandom::Get().Range(-0.9f, 0.9f);
        engine::Vector3 dir = forward + up * r1 + left * r2;
        if (auto* body = piece->gameObject().GetComponent<engine::Rigidbody>()) {
            // The piece must stop being kinematic before AddForce, because a kinematic body
            // ignores forces. Zeroing both velocities makes it start from rest.
            body->setIsKinematic(false);
            body->setVelocity({});
            body->setAngularVelocity({});
            body->AddForce(base + dir * f);
            body->AddTorque(engine::Vector3::Cross(spinAxis, dir));
        }
    }
    mHasExploded = true;
}

void BoomController::PlayEffect() {
    if (partsOuterRoot && effectAttach && partsOuterRoot->transform().childCount() > 0)
        effectAttach->setLocalPosition(partsOuterRoot->transform().GetChild(0)->localPosition());
    if (!effectBlueprint) return;
    engine::GameObject* effect = engine::Instantiate(effectBlueprint, effectAttach);
    if (!effect) return;
    ++effectsPlayed;
    effect->transform().setLocalPosition(partsOuterRoot ? partsOuterRoot->transform().localPosition()
                                                        : engine::Vector3{});
    effect->transform().setLocalScale({1, 1, 1});
    effect->transform().setLocalRotation(engine::Quaternion::identity());
    // The effect is kept until its longest particle system is over: durations of 0.5 and 2 give a
    // delay of 2. With no particle system the delay stays 0.
    float delay = 0;
    for (auto* ps : effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        ps->Play(false);
        delay = std::max(delay, ps->main().duration);
    }
    engine::Destroy(effect, delay);
}

ENGINE_COMPONENT_TYPES(BoomController) {
    engine::ComponentTypes::Define<BoomController>("BoomController")
        .Base<engine::Component>()
        .Field("partsOuterRoot", &BoomController::partsOuterRoot)
        .Field("partsInnerRoot", &BoomController::partsInnerRoot)
        .Field("splashSounds", &BoomController::splashSounds)
        .Field("defaultExplosionForce", &BoomController::defaultExplosionForce)
        .Field("effectBlueprint", &BoomController::effectBlueprint)
        .Field("effectAttach", &BoomController::effectAttach);
}
