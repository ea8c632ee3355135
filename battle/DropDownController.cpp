/*
 * Breaks an object into its prepared pieces when it is hit, killed or lands on the ground. Start
 * records the children of partsInnerRoot, and BreakApart later shows that root, hides or freezes
 * the outer one, and hands each recorded piece to physics with a push and a spin.
 */
#include "battle/DropDownController.h"

#include <fmt/format.h>

#include "battle/BreakDirection.h"
#include "battle/MonsterHits.h"
#include "detail/FallingPieces.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"

using battle::detail::Freeze;
using battle::detail::OnGround;

void DropDownController::Start() {
    if (!partsInnerRoot) return;
    engine::Transform& root = partsInnerRoot->transform();
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* part = root.GetChild(i);
        // The keys of this map are also the list of parts that BreakApart walks, so a child added
        // after Start would not be pushed.
        mOrigPositions[part] = part->localPosition();
        mOrigRotations[part] = part->localRotation();
    }
}

float DropDownController::hit(ShootResult*, ShootData*, int) {
    BreakApart();
    return displayTime;
}

float DropDownController::death(ShootResult*, ShootData*) {
    BreakApart();
    return displayTime;
}

void DropDownController::OnCollisionEnter(const engine::Collision& collision) {
    // A break caused by a hit or death sets mIsOnGround too, so landing afterwards does not start
    // another one.
    if (mIsOnGround || !OnGround(collision)) return;
    BreakApart();
}

void DropDownController::BreakApart() {
    engine::Debug::Log(
        fmt::format("{} breaks apart into {} parts", gameObject().name(), mOrigPositions.size()));
    if (MonsterHits::SoundOn()) MonsterHits::PlaySound(dropDownSound);
    mIsOnGround = true;
    if (partsOuterRoot) {
        if (hidePartOuterAndChild)
            partsOuterRoot->SetActive(false);
        else
            Freeze(*partsOuterRoot);
    }
    if (!partsInnerRoot) return;
    partsInnerRoot->SetActive(true);
    const engine::Transform& root = partsInnerRoot->transform();
    for (const auto& [part, pos] : mOrigPositions) {
        (void)pos;
        if (auto* c = part->gameObject().GetComponent<engine::Collider>()) c->setEnabled(true);
        auto* body = part->gameObject().GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->setUseGravity(true);
        // The body must stop being kinematic before the force and torque below, since a kinematic
        // body does not respond to them.
        body->setIsKinematic(false);
        // Clearing both velocities makes the piece's motion come from this push alone, not from an
        // earlier fall.
        body->setVelocity({});
        body->setAngularVelocity({});
        const engine::Vector3 d = BreakDirection(root.forward(), root.up(), root.right() * -1);
        body->AddForce(d * explosionForce);
        // The torque axis is at right angles to both up and the push, so the piece tumbles the way
        // it flies: up (0,1,0) and d (0,0,1) give (1,0,0).
        body->AddTorque(engine::Vector3::Cross(root.up(), d));
    }
}

ENGINE_COMPONENT_TYPES(DropDownController) {
    engine::ComponentTypes::Define<DropDownController>("DropDownController")
        .Base<AnimationPlayer>()
        .Field("partsOuterRoot", &DropDownController::partsOuterRoot)
        .Field("partsInnerRoot", &DropDownController::partsInnerRoot)
        .Field("explosionForce", &DropDownController::explosionForce)
        .Field("dropDownSound", &DropDownController::dropDownSound)
        .Field("displayTime", &DropDownController::displayTime)
        .Field("hidePartOuterAndChild", &DropDownController::hidePartOuterAndChild);
}
