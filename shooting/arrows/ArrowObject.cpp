/*
 * Carries one arrow along a shot worked out beforehand and settles it where the shot ends. Shoot
 * aims and detaches the arrow and starts Flight, a routine that moves it frame by frame, passes
 * hits to their targets when they fall due, and finally calls tryPhysicalCollision to leave it
 * stuck or let it drop. Path, hit times and landing come from ShootData; the rigid body takes over
 * only for a fall after landing.
 */
#include "shooting/arrows/ArrowObject.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Transform.h"
#include "frame/scene/HostAnimUtility.h"
#include "match/BaseShootView.h"
#include "shooting/Shooter.h"
#include "shooting/arrows/ArrowEffectManager.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/arrows/ArrowScar.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "targets/TargetManager.h"

using engine::Vector3;

void ArrowObject::Awake() {
    m_trans = &transform();
}

Vector3 ArrowObject::getHeadDiffPosFromCenter() const {
    // Without a head node the arrow's origin is treated as its tip.
    if (!m_transHeader) return Vector3::zero();
    return transform().InverseTransformPoint(m_transHeader->position());
}

Vector3 ArrowObject::getHeadTailDiffPosFromCenter() const {
    if (!m_transHeader || !m_transHeaderTail) return Vector3::zero();
    return transform().InverseTransformPoint(m_transHeaderTail->position());
}

// Subtracting this from a point tells where the origin must be for the head to touch that point.
// It depends on the arrow's current rotation.
Vector3 ArrowObject::HeadOffsetWorld() const {
    return transform().rotation() * getHeadDiffPosFromCenter();
}

void ArrowObject::OffsetModel(float half) {
    // half is a signed share of the offset to the head's tail: with that offset at z 0.6, -0.5
    // puts the model at z -0.3. The arrow's own transform stays where it is.
    if (m_objShape) m_objShape->transform().setLocalPosition(getHeadTailDiffPosFromCenter() * half);
}

void ArrowObject::Shoot(std::shared_ptr<ShootData> data, TargetManager* targetMgr, float velocity,
                        LocalMoveCamera* camera) {
    if (!data) return;
    // An AutoHide still waiting from an earlier shot would otherwise hide the arrow in the middle
    // of this one.
    if (corAutoDestroy) StopCoroutine(corAutoDestroy);
    corAutoDestroy = {};
    Vector3 dir = (data->fireDirectDestPos - data->firePos).normalized();
    // Equal fire and destination points give a zero direction, from which no rotation can be made.
    if (dir.sqrMagnitude() > 0) transform().setRotation(engine::Quaternion::LookRotation(dir));
    arrowSpeed = velocity;
    mCam = camera;
    transform().LookAt(data->fireDirectDestPos);
    // Has to be read before the arrow is detached; ResetParent puts the arrow back under it.
    m_parent = transform().parent();
    ++flights_;
    // The flight leaves from where the arrow is, whatever it was left in: a target or room put away since
    // would keep it inactive and the shot would never land.
    transform().SetParent(nullptr, true);
    gameObject().SetActive(true);
    if (gameObject().activeInHierarchy()) flight_ = StartCoroutine(Flight(std::move(data), targetMgr));
}

std::shared_ptr<ShootResult> ArrowObject::getNextHitTarget(int index, const ShootData* data) {
    // An index past the end is normal: Flight asks on each frame, also after the last hit has been
    // handled.
    if (!data || index < 0 || index >= static_cast<int>(data->listResults.size())) return nullptr;
    return data->listResults[static_cast<std::size_t>(index)];
}

engine::Routine ArrowObject::Flight(std::shared_ptr<ShootData> data, TargetManager* targetMgr) {
    Vector3 end = data->fireDestPos;
    Vector3 start = data->firePos;
    transform().SetParent(nullptr, true);
    transform().setPosition(start);
    if (data->controlPos.z <= 200 && data->targetType == HitObjectType::Ground) end = data->fireDirectDestPos;
    const float startTime = engine::Time::time();
    if (m_mcollider) m_mcollider->gameObject().SetActive(Shooter::curWeapon().isbulletvisible());
    int hitIndex = 0, fireHits = 0;
    const int count = static_cast<int>(data->listResults.size());
    const bool multiple = Shooter::curWeapon().ismultiplebullets();
    co_yield nullptr;
    while (true) {
        float t = engine::Time::time() - startTime;
        // With a total time of 2, half a second gives k = 0.25. A total time of zero places the
        // arrow at the end at once and avoids the division.
        float k = data->totalTime > 0 ? engine::Mathf::Clamp01(t / data->totalTime) : 1.0f;
        Vector3 p = Vector3::Lerp(start, end, k);
        if (final_to) {
            Vector3 h = HeadOffsetWorld();
            // With a final target it is the head that must stop at the end point, not the origin.
            // If the end is at z 50 and the head lies 0.6 ahead, the origin is held from z 49.4
            // on.
            if ((p + h).z >= end.z) p = end - h;
        }
        // Turns only while moving forward in z, so a step that stands still or is pulled back does
        // not swing the arrow round.
        if (p.z > transform().position().z) transform().LookAt(p);
        transform().setPosition(p);

        // At most one hit is handled per frame and only the one at hitIndex is tested, so the list
        // has to be in order of hitTime. Two hits due together are delivered on successive frames.
        if (auto r = getNextHitTarget(hitIndex, data.get()); r && t >= r->hitTime) {
            // A hit whose target is gone is passed over, so that the flight still ends.
            if (TargetObject* target = targetMgr ? targetMgr->FindObject(data->round, r->id) : nullptr) {
                // The one place a shot's hit reaches its target; the view only looks on.
                if (view) view->OnShotHitting(*data, *r, *target, hitIndex);
                target->MultiOnCollider(*data, *r, hitIndex);
                if (view) view->OnShotHit(*data, *r, *target, hitIndex);
                if (LocalMoveCamera::OpenAttackedFX && mCam) mCam->PlayHitMaterialSE(*data, *r, this);
                // A weapon with multiple bullets gets this effect for the first four hits of a
                // flight; for other weapons there is no limit.
                if (LocalMoveCamera::OpenZombieFx && mCam && (!multiple || fireHits < 4)) {
                    ++fireHits;
                    mCam->PlayCatchFireFx(*data, r.get(), targetMgr);
                }
                if (hitIndex == 0 && data->containPenetrative && !data->containUnPenetrative && mCam)
                    mCam->CloseUpShot(Vector3(-5, 2, -10), *data);
            }
            ++hitIndex;
        }
        // Both conditions are needed: time alone could end the flight with hits still undelivered,
        // since they are taken one per frame.
        if (t > data->hitTime && hitIndex >= count) {
            // The arrow is put in its final place first, so the view and the camera are told about
            // a landing that has already happened.
            tryPhysicalCollision(*data, data->targetMat, data->targetType, data->getHited(), end);
            if (view) view->OnShotLanded(data);
            if (mCam) mCam->OnCollision(final_to, this, data, targetMgr);
            co_return;
        }
        co_yield nullptr;
    }
}

void ArrowObject::tryPhysicalCollision(const ShootData& /*data*/, EnvMaterials hitted, HitObjectType objType,
                                       bool hitRealTarget, Vector3 endPos) {
    transform().setPosition(endPos - HeadOffsetWorld());
    auto fall = [this](Vector3 force) {
        OffsetModel(0.5f);
        if (m_rigid) {
            m_rigid->setUseGravity(true);
            // The body must stop being kinematic before the push, because a kinematic body does
            // not react to forces.
            m_rigid->setIsKinematic(false);
            m_rigid->AddForce(force);
        }
        if (m_mcollider) m_mcollider->setEnabled(true);
    };
    if (Shooter::curWeapon().ispenetrate()) {
        if (objType == HitObjectType::Door) {
            fall(Vector3(0, 0, 50));
        } else {
            transform().SetParent(nullptr, true);
            OffsetModel(-0.5f);
        }
        // An arrow from a penetrating weapon is hidden after two seconds whether it fell or not.
        // The handle is kept so that the next Shoot can cancel the wait.
        corAutoDestroy = StartCoroutine(AutoHide());
        return;
    }
    // An arrow in a real target gets no physics, as it may be attached to that target and has to
    // stay with it.
    if (hitRealTarget) {
        OffsetModel(-0.5f);
        return;
    }
    // Only rock, metal and concrete make the arrow drop. On other materials no branch below
    // applies, and it stays at the end point with its head touching.
    bool hard =
        hitted == EnvMaterials::rock || hitted == EnvMaterials::metal || hitted == EnvMaterials::concrete;
    if (hard && (objType == HitObjectType::Ground || objType == HitObjectType::Wall))
        fall(Vector3(0, 0, 1000));
    else if (hard && objType == HitObjectType::Target)
        fall(Vector3(0, 0, 50));
}

engine::Routine ArrowObject::AutoHide() {
    co_yield engine::WaitForSeconds{2};
    AutoDestroy();
}

void ArrowObject::PlayHitAnimation(const ShootData* data, TargetManager* targetMgr) {
    if (m_aniShape) {
        m_aniShape->Stop("Arrow_Rotate");
        HostAnimUtility::SafePlay(m_aniShape.get(), "Hit");
    }
    if (!data) return;
    bool machinegun = data->weaponType == tarnix::data::Machinegun;
    // A machine gun looks for an obstacle hit first and falls back to the final target when there
    // is none; other weapons go straight to the final target.
    std::shared_ptr<ShootResult> r = machinegun ? data->GetObstacleHitTarget(targetMgr) : nullptr;
    bool obstacle = r != nullptr;
    if (!r) r = data->getFinalHitTarget();
    if (r && final_to) {
        final_to->attachArrow(r->hitCollider.get(), this);
        if (shadowTarget) shadowTarget->transform().SetParent(&transform(), true);
        // Done after attaching, so the arrow ends at the obstacle's hit point whatever position
        // attachArrow gave it.
        if (obstacle) transform().setPosition(r->hitRealPos);
    }
    if (r && !machinegun && scar) scar->showScar(r->hitRealPos, r->hitNormal, data->weaponId);
}

void ArrowObject::playArrowFlight() {
    if (!m_aniShape) return;
    HostAnimUtility::SetSpeed(m_aniShape.get(), "Arrow_Rotate", 3);
    HostAnimUtility::SafePlay(m_aniShape.get(), "Arrow_Rotate");
}

void ArrowObject::ReadyOnAnimation() {
    if (!m_aniShape) return;
    m_aniShape->Stop("Arrow_Rotate");
    m_aniShape->Stop("Hit");
    m_aniShape->Rewind();
    // Stop and Rewind change only the animation's state; Sample applies the first pose to the
    // model at once.
    m_aniShape->Sample();
}

void ArrowObject::keepTrans() {
    bPos = transform().position();
    bRotation = transform().eulerAngles();
}

void ArrowObject::restoreTrans() {
    // keepTrans stores the values whether or not bRef is set, but they are applied only when it
    // is. keepTrans has to run first, or the defaults would be restored.
    if (!bRef) return;
    transform().setPosition(bPos);
    transform().setRotation(engine::Quaternion::Euler(bRotation));
}

void ArrowObject::stopArrowEffect(ArrowState state) {
    if (bRef && arrowFx) arrowFx->stopArrowFx(state);
}

void ArrowObject::ResetParent() {
    // An arrow that has a parent, such as one stuck to a target, is left there and stays visible.
    // Only a detached one returns to m_parent and is hidden.
    if (transform().parent()) return;
    transform().SetParent(m_parent.get(), true);
    gameObject().SetActive(false);
}

void ArrowObject::AutoDestroy() {
    // Hides the object and does not destroy it, so Shoot can activate it again for another flight.
    gameObject().SetActive(false);
}

ENGINE_COMPONENT_TYPES(ArrowObject) {
    engine::ComponentTypes::Define<ArrowObject>("ArrowObject")
        .Base<engine::Component>()
        .Field("length", &ArrowObject::m_fLength)
        .Field("header", &ArrowObject::m_transHeader)
        .Field("headerTail", &ArrowObject::m_transHeaderTail)
        .Field("aniShape", &ArrowObject::m_aniShape)
        .Field("objShape", &ArrowObject::m_objShape)
        .Field("rigid", &ArrowObject::m_rigid)
        .Field("mcollider", &ArrowObject::m_mcollider);
}
