// The shot routines of the shooter and the launch of a fired shot: arrow, follow camera and arm.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/CommonDefines.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "match/BaseShootView.h"
#include "services/ContrastTest.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "shooting/arrows/ArrowManager.h"
#include "shooting/camera/LocalMoveCamera.h"
#include "targets/TargetManager.h"

using engine::Vector3;

namespace {

// The reach of the machine gun's aim test (CheckHitResult).
constexpr float kAimTestRange = 1000.0f;

bool MultipleBullets() {
    return Shooter::curWeapon().ismultiplebullets();
}

// The integer after the last '#' of a challenge condition, when there is one.
bool ConditionScore(const std::string& condition, int& out) {
    auto p = condition.find_last_of('#');
    if (p == std::string::npos) return false;
    const char* b = condition.data() + p + 1;
    const char* e = condition.data() + condition.size();
    auto [end, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && end == e && b != e;
}

}  // namespace

engine::Routine Shooter::Fire(Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire) {
    return FireRoutine(FireForm::Standard, false, {}, fireStartPos, weaponType, std::move(postFire));
}

engine::Routine Shooter::Fire_Machinegun(bool isInteractive, ShootResult_Raycast sr, Vector3 fireStartPos,
                                         WeaponType weaponType, PostFireFn postFire) {
    return FireRoutine(FireForm::MachinegunAimed, isInteractive, std::move(sr), fireStartPos, weaponType,
                       std::move(postFire));
}

engine::Routine Shooter::Fire_Machinegun(bool isInteractive, Vector3 fireStartPos, WeaponType weaponType,
                                         PostFireFn postFire) {
    return FireRoutine(FireForm::MachinegunFree, isInteractive, {}, fireStartPos, weaponType,
                       std::move(postFire));
}

engine::Routine Shooter::FireRoutine(FireForm form, bool isInteractive, ShootResult_Raycast given,
                                     Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire) {
    bulletFlying = true;
    TargetManager* mgr = targetMgr();
    const int round = Round();
    const bool interactive = form == FireForm::Standard ? (mgr && mgr->isInteractive(round)) : isInteractive;
    const Vector3 start = fireStartPos;

    ShootResult_Raycast sr = given;
    const Vector3 eye = eyeCamera ? eyeCamera->transform().position() : start - Vector3::forward();
    if (form == FireForm::MachinegunAimed && sr.result_nowind == Vector3::zero()) {
        // An aim test that found no wall, ground or door behind the target leaves no end point: the bullet
        // flies to the end of that test's range, not to the world's origin.
        sr.result_nowind = start + (start - eye).normalized() * kAimTestRange;
    }
    if (form != FireForm::MachinegunAimed) {
        if (interactive && mgr) mgr->roundInteractiveCollision(round, false);
        sr = roughlyGetTarget(start, start - eye);
        // The nearer point in depth is the direct destination.
        if (sr.result_nowind.z > sr.result_wind.z) sr.result_nowind = sr.result_wind;
        if (interactive && mgr) mgr->roundInteractiveCollision(round, true);
    }
    const Vector3 direct = sr.result_nowind;

    Vector3 control = (start + direct) * 0.5f;
    if (!interactive && sr.tag == "target") {
        control = start + (direct - start) * 0.618f;
        control.y += std::max(bezierMinY, (sr.result_wind.z - bezierMinZ) / bezierMaxZ * bezierMaxY);
    }
    if (mCurPlayer) mCurPlayer->ArrowSpeedFactor = armCtrl ? armCtrl->bulletSpeed : 1000.0f;
    float speed = mCurPlayer ? mCurPlayer->ArrowSpeed() : 0.0f;
    float total = speed > 0 ? (direct - start).magnitude() / speed : 0.0f;

    Vector3 dest = form == FireForm::Standard ? sr.result_wind : direct;
    auto mat = static_cast<EnvMaterials>(Zt::Data::CommonDefines::getMaterial(sr.tag));
    auto kind = static_cast<HitObjectType>(
        Zt::Data::CommonDefines::getHitType(engine::LayerMask::LayerToName(sr.layer)));
    std::shared_ptr<ShootData> shot =
        ShootData::GetData(start, direct, dest, control, total, mat, kind, round);
    shot->weaponId = curWeapon().id();
    shot->weaponType = weaponType;
    shot->multiRounds = mCurPlayer && mCurPlayer->maxRoundIndex > 0;

    const bool multiple = MultipleBullets();
    if (form != FireForm::Standard && armCtrl) {
        int damage = armCtrl->currHitDamage;
        if (multiple)
            damage =
                static_cast<int>(std::ceil(static_cast<float>(damage) / static_cast<float>(oneShootbullets)));
        shot->hitDamage = shot->baseDamage = damage;
        shot->hitCrit = armCtrl->currCritRate;
        shot->hitAccuracy = armCtrl->accuracyRate;
    }

    int parts = 50;
    if (form == FireForm::Standard)
        parts = weaponType == tarnix::data::Shotgun ? 10 : 50;
    else if (form == FireForm::MachinegunAimed)
        parts = multiple ? 1 : 10;
    else
        parts = weaponType == tarnix::data::Riflt ? 50 : 10;
    const bool pellets = form == FireForm::MachinegunAimed && multiple;
    const float step = total / static_cast<float>(parts);
    const int yieldPart = parts / 3 + 1;
    Vector3 prev = start;
    float cur = 0, prevTime = 0;
    bool called = false;

    for (int i = 0; i < parts; ++i) {
        cur += step;
        Vector3 pos = total > 0 ? Vector3::LerpUnclamped(start, direct, cur / total) : direct;
        if (i == parts - 1) pos = pos + (pos - prev).normalized() * 1.01f;
        bool stopped = pellets ? CheckValidCollisionByMultipleBullets(*shot, pos, prev, prevTime, step)
                               : CheckValidCollision(*shot, pos, prev, prevTime, step);
        if (stopped) {
            if (!shot->listResults.empty()) shot->hitTime = shot->listResults.back()->hitTime;
            break;
        }
        prev = pos;
        prevTime = cur;
        if (i == yieldPart) {
            called = true;
            if (postFire) postFire(shot);
            co_yield nullptr;
        }
        if (i == 2 * yieldPart) co_yield nullptr;
    }
    if (mCurPlayer) mCurPlayer->setCurShoot(shot);
    if (!called && postFire) postFire(shot);
    if (form == FireForm::MachinegunFree && !sr.hited) mHitMonster = false;
}

// Shot launch.

ArrowObject* Shooter::curArrowObj() const {
    return Go_Arrow ? Go_Arrow->GetComponent<ArrowObject>() : nullptr;
}

void Shooter::PostFire(std::shared_ptr<ShootData> shot) {
    StartCoroutine(BowShootAnim(std::move(shot)));
    if (!tarnix::ContrastTest::fastShooting() && weaponType() == tarnix::data::Riflt)
        if (auto* mgr = targetMgr()) mgr->PauseRoundAnim(Round());
}

engine::Routine Shooter::BowShootAnim(std::shared_ptr<ShootData> shot) {
    if (ArrowObject* arrow = curArrowObj()) arrow->keepTrans();
    if (armCtrl) armCtrl->OnShootGo(shot, aimCtrl.get());
    // A range match counts its shot when the mediator scores it (the next round's start); counting it here
    // too would spend two shots of the level's few.
    if (mCurPlayer && mCurPlayer->gameType == GameType::ActualCombat) mCurPlayer->CostBullet();
    if (baseView && mCurPlayer) baseView->ShowCurrentBullets(mCurPlayer->bulletsInClip);
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    co_yield nullptr;
    // The hit test has finished by now and stored the shot as the player's current one.
    std::shared_ptr<ShootData> done = mCurPlayer && mCurPlayer->curShoot() ? mCurPlayer->curShoot() : shot;
    bool buttons = tarnix::ContrastTest::touchBtnShoot() || tarnix::ContrastTest::hengTouchBtnShoot();
    if (done->getHited() && weaponType() == tarnix::data::Shotgun)
        PlayBowAnimation(Bow_Anim::hit);
    else if (!buttons || mHitMonster)
        PlayBowAnimation(Bow_Anim::shoot);
    else
        PlayBowAnimation(Bow_Anim::fastShoot);
    if (ArrowObject* arrow = curArrowObj()) arrow->restoreTrans();
    lookAtTarget(done);
}

void Shooter::lookAtTarget(const std::shared_ptr<ShootData>& shot) {
    if (!shot) return;
    TargetManager* mgr = targetMgr();
    const bool fast = tarnix::ContrastTest::fastShooting();
    const WeaponType type = weaponType();
    bool wish = (mCurPlayer && mCurPlayer->curArrow + 1 == mCurPlayer->initedArrowCnt) || !fast;
    ArrowObject* arrow = curArrowObj();
    TargetObject* finalTarget = nullptr;
    if (auto last = shot->getFinalHitTarget()) {
        finalTarget = mgr ? mgr->FindObject(shot->round, last->id) : nullptr;
        if (arrow) {
            arrow->final_to = finalTarget;
            arrow->targetPos = last->hitRealPos;
        }
        int need = 0;
        const auto& challengeCondition = ShootingHooks::Get().challengeCondition;
        std::string condition =
            challengeCondition && mCurPlayer ? challengeCondition(mCurPlayer->choosenFieldID) : "";
        if (ConditionScore(condition, need) && mCurPlayer && last->hitScore + mCurPlayer->curScore >= need)
            wish = true;
    } else if (arrow) {
        arrow->final_to = nullptr;
    }
    bool follow = (type == tarnix::data::Shotgun || type == tarnix::data::Machinegun) ? false : wish;
    if (finalTarget)
        if (auto* ctrl = finalTarget->targetCtrl(); ctrl && ctrl->TcType != ObstacleType::None)
            follow = follow && ctrl->CameraFollow;
    if (type == tarnix::data::Riflt) follow = CheckDropTarget(*shot);
    lastFollow = follow;
    if (follow) {
        if (eyeCamera) eyeCamera->setEnabled(false);
        if (followCam && followCam->curCamera()) {
            followCam->curCamera()->setEnabled(true);
            followCam->curCamera()->setFieldOfView(original_Fov);
        }
        if (mgr) mgr->PauseRoundAnim(Round());
    }
    engine::Transform* head = nullptr;
    if (arrow) {
        arrow->arrowFx = arrowFx.get();
        arrow->view = baseView;
        arrow->playArrowFlight();
        arrow->Shoot(shot, mgr, mCurPlayer ? mCurPlayer->ArrowSpeed() : 0.0f, followCam.get());
        // The trail goes with the arrow once the shot has made it active.
        if (arrowFx)
            arrowFx->playArrowFx(ArrowState::fly, &arrow->transform(), arrow->getHeadDiffPosFromCenter());
        head = arrow->m_transHeader ? arrow->m_transHeader.get() : &arrow->transform();
    }
    if (!arrow) {
        // Nothing to fly the shot: its hits cannot be delivered, but the match must not wait for them.
        engine::Debug::LogError("Shooter: no arrow to fly the shot");
        if (baseView) baseView->OnShotLanded(shot);
    }
    if (followCam)
        followCam->OnTrackEx(shot, head, mgr, finalTarget,
                             (!fast && type != tarnix::data::Shotgun) || follow);
}

bool Shooter::CheckDropTarget(const ShootData& shot) {
    TargetManager* mgr = targetMgr();
    if (!mgr) return true;
    for (const auto& r : shot.listResults) {
        TargetObject* t = mgr->foundTarget(shot.round, r->hitCollider.get());
        if (!t || !t->isRealTarget) continue;
        if (auto* c = t->targetCtrl(); c && c->promptType == TargetPromptType::CanAttack) return false;
    }
    return true;
}

Vector3 Shooter::GetPlayerCenter() const {
    return aimCtrl ? aimCtrl->GetPlayerCenter() : transform().position();
}

Vector3 Shooter::GetPlayerTargetPos() {
    return GetPlayerCenter() +
           Vector3(Random(offsetScopeX.x, offsetScopeX.y), -Random(offsetScopeY.x, offsetScopeY.y), 0);
}
