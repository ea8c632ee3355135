// The arm and gun rig as the shooter drives it: the weapon's timings and damage values and the rig's steps
// of a draw, an aim, a shot and a reset. This holds only what the shooter asks of the rig; the rig's
// animation, its modifiers and the gun's shot sequence are built on it.
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

class PlayerInfo;
class AimController;

class ArmController : public engine::Component {
  public:
    // Timings (seconds) and rates of the weapon in use.
    float ZoomInCallDelay = 0.0f;
    float prepareAnimDuration = 0.0f;
    float readyAnimLength = 0.0f;
    float shootingDelay = 0.0f;
    float oneBulletShootDelay = 0.0f;
    int bulletsInOneShoot = 1;
    float shootIncreaseRate = 0.0f;
    float bulletSpeed = 0.0f;
    int curHitDamage = 0;
    float curCritRate = 0.0f;
    float accuracyRate = 0.0f;
    bool needReload = false;
    float ScopeReloadAniSpeed = 1.0f, ScopeFireAniSpeed = 1.0f;

    // Whether the rig is in its aim state, or idle.
    virtual bool IsAiming() const { return aiming; }
    virtual bool IsIdle() const { return !aiming; }

    virtual void InitWeaponInfo(int id, const std::shared_ptr<PlayerInfo>& /*player*/) { weaponId = id; }
    virtual void OnShootingPrepared(engine::Vector3 /*position*/, bool /*reload*/) { aiming = true; }
    virtual void OnIdle() { aiming = false; }
    virtual void OnRelax() { aiming = false; }
    virtual void OnBattleReset(AimController* /*aim*/, int /*previousStatus*/, bool /*isCancelShoot*/) {}
    virtual void SetReadyState(std::function<void()> once) {
        if (once) once();
    }

    int weaponId = 0;

  protected:
    bool aiming = false;
};
