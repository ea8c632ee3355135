// The arm-and-gun rig of a match: the weapon's tuning and live combat values, their item and buff modifiers,
// the gun's shot sequence, the draw, reload, fill and reset animations and sounds, and the mounted gun parts.
// The new model animates through its ArmView; the old one through named clips of its legacy clip player.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "shooting/weapons/ArmView.h"

class PlayerInfo;
class AimController;
class Shooter;
class ShootData;

class ArmController : public engine::Component {
  public:
    engine::Ref<engine::Animation> _anim;
    engine::Ref<tarnix::ArmView> armView;
    std::string crosshairName = "Crosshair";
    bool _hasScope = false;
    engine::Vector3 crosshairPosition{0, -0.1f, 0};
    engine::Vector3 crosshairRotation{0, 180, 0};
    engine::Vector3 crosshairScale{0.5f, 0.5f, 0.5f};
    float eyeCamFOV = 34;
    float eyeCamPosZ = 0.85f;
    float scopeFOV = 15;
    engine::Vector2 rotateSpeedRatio{0.004f, 0.004f};
    float shootIncreaseRate = 1;
    float bulletSpeed = 1000;
    float shootingDelay = 0.5f;
    int bulletsInOneShoot = 3;
    float oneBulletShootDelay = 0.15f;
    float changeMagazineSpeed = 1.5f;
    float fireSpeed = 0.7f;
    float reloadSpeed = 10;
    float readySpeed = 1;
    engine::Vector2 recoilOffset{0.2f, 1};
    float recoilOffsetTime = 0.5f;
    float shootingPreparationSpeed = 1.5f;
    float ZoomInCallDelay = 0.75f;
    float shootingFocusDelay = 0.1f;
    float shootingFocusDuration = 0.4f;
    engine::Ref<engine::Transform> partsOfGunAttach;
    engine::Ref<engine::SkinnedMeshRenderer> glove;
    bool needReload = true;
    float reloadSoundDelay = 0.4f;
    engine::Ref<engine::AudioSource> reloadSound;
    float fillDelay = 1.2f;
    float fillInterval = 0.8f;
    bool hasFillOpenSound = false;
    bool fillByClip = false;
    engine::Ref<engine::Transform> gunShellOuter;
    engine::Ref<engine::Blueprint> gunShellObj;
    bool gunShellOutDisorderly = false;
    engine::Ref<engine::AudioSource> emissionSound;
    engine::Ref<engine::Transform> muzzleEffectPos;
    engine::Ref<engine::Blueprint> muzzleEffectBlueprint, muzzleBulletEffectBlueprint;
    engine::Ref<engine::GameObject> muzzleEffect, muzzleBulletEffect;
    Shooter* mShooter = nullptr;
    int currHitDamage = 0;
    float currCritRate = 0;
    float accuracyRate = 0;
    std::map<std::string, engine::Ref<engine::GameObject>> mPartsOfGunDict;
    float reloadTime = 0;
    float readyTime = 0;
    float ScopeReloadAniSpeed = 0.8f;
    float ScopeFireAniSpeed = 3;
    bool isReadyToAim = false;
    float readyTimer = 0;
    bool CanIgnorerReload = true;
    bool isShotgunFocus = false;
    engine::RoutineHandle playReloadCor;
    bool _isIdle = true;

    static inline bool hasScope = true;
    static std::string SHOOTING_PREPARATION_ANIM_NAME() {
        return hasScope ? "ShootingPreparation" : "ShootingPreparationNoScope";
    }
    // The muzzle effects made per weapon id; they outlive the controller, as the static-object manager's.
    static inline std::map<int, engine::Ref<engine::GameObject>> muzzleEffectDic, muzzleBulletEffectDic;

    void Awake() override;
    void Update() override;

    void InitTime();
    virtual void InitWeaponInfo(int weaponID, const std::shared_ptr<PlayerInfo>& player);
    void SetHumanWithGun(tarnix::ArmView* view);
    void LoadMuzzleEffect(int weaponId);
    static std::string GetWeaponSrc(int weaponId);

    void AddAttackVal(int n);
    void ReplaceAttackVal(int n);
    void AddAttackPercent(float p);
    void ReplaceAttackPercent(float p);
    void AddReloadSpeed(float p);
    void ReplaceReloadSpeed(float n);
    void AddCurrentCrit(float n);
    void ReplaceCurrentCrit(float n);
    void AddCurrentAccuracy(float n);
    void ReplaceCurrentAccuracy(float n);

    virtual void OnShootingPrepared(engine::Vector3 startPos, bool playReloadAnim);
    void OnShootGo(const std::shared_ptr<ShootData>& data, AimController* aimCtrl);
    virtual void OnBattleReset(AimController* ctrl, int prevStatus, bool isCancelShoot);
    void OnWeaponFill(int costBullets, std::function<void(int)> onFillEnterOnce,
                      std::function<void()> onFillExitOnce);
    void OnReload();
    virtual void OnIdle(std::function<void()> action = nullptr);
    void OnAim(std::function<void()> action);
    void OnReday(std::function<void()> action);
    virtual void OnRelax();
    void OnExit() {}
    void SetScopeVisible(bool) {}

    // The rig is in its aim state, or resting. The old model answers from its rest flag.
    virtual bool IsAiming() const { return armView ? armView->isAiming() : !_isIdle; }
    virtual bool IsIdle() const { return armView ? armView->isIdle() : _isIdle; }
    bool isFiring() const { return armView && armView->isFiring(); }
    float prepareAnimDuration() const;
    float GetAnimReadyLen() const;

    void PlayReloadAnim();
    void PlayReloadSound(float reloadDelay, float bulletDelay);
    void PlayBattleResetSound();
    void PlayFillBulletsSound(int loopCount, float delay, float interval);
    void PlayEffect();
    void OnPalyBulletEffect(engine::GameObject* effect);
    void OnStopRoutine(engine::RoutineHandle& routine);
    // Turns on each laser sight of the weapon model and its attached parts, its launch point pushed forward
    // by the weapon's offset for that sight (the sight is named like it).
    void ShowLaserSights(int weaponId);
    void AttachToGun(const std::string& blueprintName, const std::string& blueprintAttach);
    void DisplayGunMagzine(const std::string& blueprintName, const std::string& blueprintAttach);
    void OnPlayerMove(float ratio);
    void OnMoveOver();
    void SwapFocusPrepareGiveupAnim();
    // The arm view's state machine plays the fire, fill and reload, and reports their ends.
    bool NewModel() const { return armView && armView->testNewModel; }

  private:
    void PlayClip(const std::string& name, float speed);
    std::vector<engine::ParticleSystem*> particles;
    bool particlesCached_ = false;
};
