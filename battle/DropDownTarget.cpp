/*
 * Runs a hanging target that shatters into chunks when shot and dies when it hits the ground. A
 * death in the air also releases the other living targets of the round, and each of those is
 * killed by its own landing in OnCollisionEnter. mIsOnGround tells the two kinds of death apart,
 * and Break does the visible work for both hits and deaths.
 */
#include "battle/DropDownTarget.h"

#include "battle/BreakDirection.h"
#include "battle/MonsterHits.h"
#include "detail/FallingPieces.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
#include "frame/sound/MuteType.h"
#include "frame/sound/SoundHooks.h"
#include "game/GameRandom.h"
#include "targets/ShatterTool.h"
#include "targets/TargetManager.h"

using battle::detail::Freeze;
using battle::detail::OnGround;

void DropDownTarget::Awake() {
    mAudioSource = GetComponent<engine::AudioSource>();
    // Drawn before the null check, so each Awake takes one number from the shared generator, with
    // or without an AudioSource.
    const float pitch = GameRandom::Get().Range(0.7f, 1.1f);
    if (mAudioSource) mAudioSource->setPitch(pitch);
    for (auto& h : HidingObjs)
        if (h) h->SetActive(true);
}

int DropDownTarget::muteType() {
    return static_cast<int>(Zt::Sound::ToMuteType(Zt::Sound::SoundHooks::MuteState()));
}

bool DropDownTarget::EffectsMuted() {
    return Zt::Sound::MuteTypeCls::check(muteType(), static_cast<int>(Zt::Sound::MuteType::SoundEff));
}

float DropDownTarget::hit(ShootResult*, ShootData*, int) {
    Break();
    return displayTime;
}

float DropDownTarget::death(ShootResult*, ShootData* data) {
    Break();
    if (!mIsOnGround) {
        // Shot while hanging: the rest of the wave comes down with it.
        TargetManager* mgr = targetObj ? targetObj->mTargetMgr : nullptr;
        // The round of the shot wins over the target's own round; with neither at hand it falls
        // back to 0.
        const int round = data ? data->round : (targetObj ? targetObj->mRound : 0);
        if (mgr)
            for (auto& t : mgr->GetRoundTargets(round)) {
                // Skips this target and those already dead or out of life, so they are not set
                // falling.
                if (t.get() == targetObj || t->IsDead || t->Life() < 1) continue;
                // Targets in the round whose animation player is of another type stay where they
                // are.
                if (auto* falling = dynamic_cast<DropDownTarget*>(t->animPlayer()))
                    falling->OpenRigiAndDropDown();
            }
    } else if (!EffectsMuted()) {
        MonsterHits::PlaySound(dropDownSound);
    }
    return displayTime;
}

void DropDownTarget::Break() {
    for (auto& h : HidingObjs)
        if (h) h->SetActive(false);
    if (mAudioSource && !EffectsMuted()) mAudioSource->Play();
    // Freezes the target's own object first, so that the chunks are what moves from here on.
    Freeze(gameObject());
    const engine::Transform& t = transform();
    for (auto& chunk : Chunks) {
        if (!chunk) continue;
        chunk->SetActive(true);
        auto* body = chunk->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->setUseGravity(true);
        // Gravity and forces act on a chunk only once it is no longer kinematic, so this comes
        // before the pushes below.
        body->setIsKinematic(false);
        if (auto* c = chunk->GetComponent<engine::Collider>()) c->setEnabled(true);
        body->AddForce(BreakDirection(t.forward(), t.up(), t.right() * -1) * ExplosionForce);
        // Each chunk draws its own factor for the local z axis and another for x, so they spin
        // differently. A ChunksRotation of 2 gives a torque between -10 and 10 on each axis.
        body->AddRelativeTorque(engine::Vector3{0, 0, 1} * (-ChunksRotation) *
                                GameRandom::Get().Range(-5.0f, 5.0f));
        body->AddRelativeTorque(engine::Vector3{1, 0, 0} * (-ChunksRotation) *
                                GameRandom::Get().Range(-5.0f, 5.0f));
    }
}

void DropDownTarget::OpenRigiAndDropDown() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Debug::Log("OpenRigiAndDropDown target has no rigibody");
        return;
    }
    // Only lets go of the object; the kill comes later, when OnCollisionEnter sees it reach the
    // ground.
    body->setUseGravity(true);
    body->setIsKinematic(false);
    engine::Debug::Log(gameObject().name() + " comes down");
}

void DropDownTarget::Shatter(engine::Vector3 point) {
    if (auto* tool = GetComponent<ShatterTool>()) tool->Shatter(point, transform().position());
}

void DropDownTarget::OnCollisionEnter(const engine::Collision& collision) {
    if (mIsOnGround || !OnGround(collision)) return;
    // Set before Killed below, because death reads this flag to tell a landing from a shot in the
    // air. It also makes later ground contacts return early.
    mIsOnGround = true;
    if (!targetObj || targetObj->IsDead) return;
    // Force and mass are replaced before the kill, so a Break that follows scatters the chunks
    // with the landing values, not the ones used for a shot.
    ExplosionForce = dropForce;
    for (auto& chunk : Chunks)
        if (chunk)
            if (auto* body = chunk->GetComponent<engine::Rigidbody>()) body->setMass(dropMass);
    TargetManager* mgr = targetObj->mTargetMgr;
    // Uses the manager's current round when it has a source for it, otherwise the round stored on
    // the target.
    const int round = mgr && mgr->sources.curRound ? mgr->sources.curRound() : targetObj->mRound;
    targetObj->Killed(0, round, targetObj->Life());
}

ENGINE_COMPONENT_TYPES(DropDownTarget) {
    engine::ComponentTypes::Define<DropDownTarget>("DropDownTarget")
        .Base<AnimationPlayer>()
        .Field("Chunks", &DropDownTarget::Chunks)
        .Field("HidingObjs", &DropDownTarget::HidingObjs)
        .Field("ExplosionForce", &DropDownTarget::ExplosionForce)
        .Field("ChunksRotation", &DropDownTarget::ChunksRotation)
        .Field("displayTime", &DropDownTarget::displayTime)
        .Field("damageTextTrans", &DropDownTarget::damageTextTrans)
        .Field("dropDownSound", &DropDownTarget::dropDownSound)
        .Field("dropForce", &DropDownTarget::dropForce)
        .Field("dropMass", &DropDownTarget::dropMass);
}
