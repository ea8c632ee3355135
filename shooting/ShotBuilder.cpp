// The shot builder's routines: the end of a shot, its record with the flight curve and time, and the test of
// its path in steps.
#include "shooting/ShotBuilder.h"

#include <algorithm>
#include <cmath>

#include "config/CommonDefines.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"
#include "shooting/Shooter.h"
#include "shooting/ShootingHooks.h"
#include "targets/TargetManager.h"

using engine::Vector3;

namespace {

// The reach of the machine gun's aim test (CheckHitResult).
constexpr float kAimTestRange = 1000.0f;

bool MultipleBullets() {
    return Shooter::curWeapon().ismultiplebullets();
}

// The size of each preallocated hit buffer.
constexpr int kHitBufferSize = 30;

}  // namespace

ShotBuilder::ShotBuilder(Shooter& owner) : owner_(owner) {
    // The casts fill these buffers without growing them, so one cast reports at most 30 hits.
    hitBuffer.resize(kHitBufferSize);
    detectorBuffer.resize(kHitBufferSize);
}

TargetManager* ShotBuilder::targets() {
    return owner_.targetMgr();
}

int ShotBuilder::Round() const {
    return owner_.Round();
}

WeaponType ShotBuilder::weaponType() const {
    return owner_.weaponType();
}

engine::Routine ShotBuilder::Fire(Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire) {
    return FireRoutine(FireForm::Standard, false, {}, fireStartPos, weaponType, std::move(postFire));
}

// Takes the end point from an aim test made earlier; the overload without sr makes its own rough
// test.
engine::Routine ShotBuilder::Fire_Machinegun(bool isInteractive, ShootResult_Raycast sr, Vector3 fireStartPos,
                                             WeaponType weaponType, PostFireFn postFire) {
    return FireRoutine(FireForm::MachinegunAimed, isInteractive, std::move(sr), fireStartPos, weaponType,
                       std::move(postFire));
}

engine::Routine ShotBuilder::Fire_Machinegun(bool isInteractive, Vector3 fireStartPos, WeaponType weaponType,
                                             PostFireFn postFire) {
    return FireRoutine(FireForm::MachinegunFree, isInteractive, {}, fireStartPos, weaponType,
                       std::move(postFire));
}

// The coroutine behind the three fire calls: it finds the end point, builds the ShootData, then
// walks the straight line to that point in steps and tests each for hits. Parameters are taken by
// value because the coroutine outlives the call that made it.
engine::Routine ShotBuilder::FireRoutine(FireForm form, bool isInteractive, ShootResult_Raycast given,
                                         Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire) {
    owner_.bulletFlying = true;
    TargetManager* mgr = targets();
    const int round = Round();
    const bool interactive = form == FireForm::Standard ? (mgr && mgr->isInteractive(round)) : isInteractive;
    const Vector3 start = fireStartPos;

    ShootResult_Raycast sr = given;
    const Vector3 eye =
        owner_.eyeCamera ? owner_.eyeCamera->transform().position() : start - Vector3::forward();
    if (form == FireForm::MachinegunAimed && sr.result_nowind == Vector3::zero()) {
        // An aim test that found no wall, ground or door behind the target leaves no end point: the bullet
        // flies to the end of that test's range, not to the world's origin.
        sr.result_nowind = start + (start - eye).normalized() * kAimTestRange;
    }
    if (form != FireForm::MachinegunAimed) {
        // Interactive collision is switched off around the rough test; the two calls must stay
        // paired.
        if (interactive && mgr) mgr->roundInteractiveCollision(round, false);
        sr = roughlyGetTarget(start, start - eye);
        // The nearer point in depth is the direct destination.
        if (sr.result_nowind.z > sr.result_wind.z) sr.result_nowind = sr.result_wind;
        if (interactive && mgr) mgr->roundInteractiveCollision(round, true);
    }
    const Vector3 direct = sr.result_nowind;

    // The midpoint gives a straight curve. For a target in a non-interactive round the control
    // point moves to 61.8% of the way and is lifted according to the wind point's depth, by
    // bezierMinY at least.
    Vector3 control = (start + direct) * 0.5f;
    if (!interactive && sr.tag == "target") {
        control = start + (direct - start) * 0.618f;
        control.y += std::max(bezierMinY, (sr.result_wind.z - bezierMinZ) / bezierMaxZ * bezierMaxY);
    }
    if (owner_.mCurPlayer)
        owner_.mCurPlayer->ArrowSpeedFactor = owner_.armCtrl ? owner_.armCtrl->bulletSpeed : 1000.0f;
    // Distance over speed: 60 units at 120 give 0.5. With no player or no speed the time is 0, and
    // the first step below then spans the whole path.
    float speed = owner_.mCurPlayer ? owner_.mCurPlayer->ArrowSpeed() : 0.0f;
    float total = speed > 0 ? (direct - start).magnitude() / speed : 0.0f;

    // The standard form records the wind point as its destination, while the steps below still run
    // towards direct.
    Vector3 dest = form == FireForm::Standard ? sr.result_wind : direct;
    auto mat = static_cast<EnvMaterials>(Zt::Data::CommonDefines::getMaterial(sr.tag));
    auto kind = static_cast<HitObjectType>(
        Zt::Data::CommonDefines::getHitType(engine::LayerMask::LayerToName(sr.layer)));
    std::shared_ptr<ShootData> shot =
        ShootData::GetData(start, direct, dest, control, total, mat, kind, round);
    shot->weaponId = Shooter::curWeapon().id();
    shot->weaponType = weaponType;
    shot->multiRounds = owner_.mCurPlayer && owner_.mCurPlayer->maxRoundIndex > 0;

    const bool multiple = MultipleBullets();
    if (form != FireForm::Standard && owner_.armCtrl) {
        // Each pellet carries its share, rounded up: 100 over 8 pellets is 12.5, so 13 each.
        int damage = owner_.armCtrl->currHitDamage;
        if (multiple)
            damage =
                static_cast<int>(std::ceil(static_cast<float>(damage) / static_cast<float>(oneShootbullets)));
        shot->hitDamage = shot->baseDamage = damage;
        shot->hitCrit = owner_.armCtrl->currCritRate;
        shot->hitAccuracy = owner_.armCtrl->accuracyRate;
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
    // With 50 parts yieldPart is 17, so postFire and the first pause come at step 17 and the
    // second pause at 34. With 10 parts the steps are 4 and 8; with 1 part neither is reached.
    const int yieldPart = parts / 3 + 1;
    Vector3 prev = start;
    float cur = 0, prevTime = 0;
    bool called = false;

    for (int i = 0; i < parts; ++i) {
        cur += step;
        Vector3 pos = total > 0 ? Vector3::LerpUnclamped(start, direct, cur / total) : direct;
        // A last step that has any length runs 1.01 further, so that its ray passes through the
        // surface at the end point and does not stop right on it.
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
    // Shooter::BowShootAnim reads the current shot after three frame ends and one more pause.
    // Further pauses in the loop could make it read the previous shot.
    if (owner_.mCurPlayer) owner_.mCurPlayer->setCurShoot(shot);
    // A path that ended before yieldPart still gets its one postFire.
    if (!called && postFire) postFire(shot);
    // BowShootAnim uses mHitMonster to choose between shoot and fastShoot; a free shot whose two
    // rough rays did not both hit counts as no hit.
    if (form == FireForm::MachinegunFree && !sr.hited) mHitMonster = false;
}
