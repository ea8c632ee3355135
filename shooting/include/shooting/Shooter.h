// The shooting controller of a match: binds the match's player, loads the arm, weapon, crosshair and arrow
// and tracks them in five load bits, turns touches into a draw, an aim and a release, and tests a shot's path
// against the targets of its round.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/loader/EquipBlueprintLoader.h"
#include "config/records/ProArmCfg.h"
#include "config/records/ProArrowCfg.h"
#include "config/records/ProBowCfg.h"
#include "config/records/ProFieldDataCfg.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "frame/input/InputManager.h"
#include "frame/input/MoveEndStatus.h"
#include "frame/sound/SoundEnum.h"
#include "shooting/AimController.h"
#include "shooting/FingerDetect.h"
#include "shooting/PlayerInfo.h"
#include "shooting/ShootData.h"
#include "shooting/ShotBuilder.h"
#include "shooting/weapons/ArmController.h"

class ArrowEffectManager;
class ArrowObject;
class BowLoader;
class CrosshairObject;
class CrosshairsMonitor;
class LocalMoveCamera;
class BaseShootView;
class FieldManager;
class TargetManager;
class TargetObject;

enum class Shoot_Res_Status : int {
    None = 0,
    Arm_Loaded = 1,
    Bow_Loaded = 2,
    Crosshair_Loaded = 4,
    Arrow_Loaded = 8,
    AttendAnim = 16,
    All_Done = 31,
};

struct Shoot_ResCls {
    static bool check(int flags, Shoot_Res_Status t) {
        return (flags & static_cast<int>(t)) == static_cast<int>(t);
    }
    static int set(int flags, Shoot_Res_Status t) { return flags | static_cast<int>(t); }
    static int clear(int flags, Shoot_Res_Status t) { return flags & ~static_cast<int>(t); }
};

enum class Bow_Anim {
    idle = 0,
    pull = 1,
    shoot = 2,
    shake = 3,
    intro = 4,
    hit = 5,
    end = 6,
    stand = 7,
    fastShoot = 8
};

struct BOW_ANI_META {
    std::string n;
    float sp = 1;
};

namespace Zt::Record {
class WatchMatchExporter;
}

class Shooter : public engine::Component {
  public:
    enum class Shoot_Status { Disable = 0, Idle = 1, Drawing = 2, Aiming = 3, Loosing = 4 };
    enum class Aiming_Status { None = 0, Aim_Start = 1, Aim_ZoomIn = 2, Aim_End = 3 };
    enum class DrawAnim { Normal = 0, Reversely = 1 };

    using ShootResult_Raycast = ShotBuilder::ShootResult_Raycast;
    using PostFireFn = ShotBuilder::PostFireFn;
    // The fire routine and the hit tests of this shooter's shots.
    ShotBuilder shotBuilder{*this};

    // The shot routines plug in here: started on release with the fire start point and the weapon kind.
    using FireStarter = std::function<void(Shooter&, engine::Vector3 fireStartPos, WeaponType weaponType)>;
    FireStarter fireStarter;
    // The machine gun's fire: `aimed` with the aim test's result, else the free form from the scope point.
    using MachinegunFire = std::function<void(Shooter&, bool aimed, const ShootResult_Raycast& sr)>;
    MachinegunFire machinegunFire;

    static const std::map<Bow_Anim, BOW_ANI_META>& BOW_ANI();

    engine::Vector3 original_Pos;
    engine::Vector2 offsetScopeX{-0.05f, 0.05f}, offsetScopeY{0.5f, 2};
    float shootingStability = 100;
    bool shouldPlayBreathSound = true;
    float checkCrossHairStep = 0.05f;
    bool btnScreenInit = true;
    bool bulletFlying = false;

    engine::Ref<engine::Camera> eyeCamera, subEyeCamera, scopeCam;
    engine::Ref<engine::GameObject> mScopRender;
    BaseShootView* baseView = nullptr;
    engine::Ref<Zt::Util::InputManager> input;
    engine::Ref<AimController> aimCtrl;
    engine::Ref<ArmController> armCtrl;
    // The crosshair model of bows and single guns, and the spreading crosshair of the machine gun and
    // shotgun; each found on its loaded object. (The weapon model's Bow component is on Go_Bow.)
    engine::Ref<CrosshairObject> crosshairCtrl;
    engine::Ref<CrosshairsMonitor> crossHairMonitor;
    std::unique_ptr<FingerDetect> fDetector;
    FieldManager* mFm = nullptr;
    std::shared_ptr<PlayerInfo> mCurPlayer;
    std::unique_ptr<Zt::Loader::EquipBlueprintLoader> mEquipLoader;
    std::map<Zt::Sound::SoundEnum, int> trackDic;
    engine::Ref<engine::GameObject> Go_Arm, Go_Bow, Go_Crosshair, Go_Arrow;
    engine::Ref<engine::Transform> m_transBowPos, m_transArrowPos, m_transCrosshairPos, m_transScopePos,
        m_transRayPoint;
    int bulletCounter = 0;
    float cooldownTimer = 0, newCooldownTimer = 0;
    bool isStopShoot = false, isPlayerDead = false, isFillingBullets = false, isFillComplete = false;
    bool touchOnButton = false, canFire = false, btnCanFire = false, checkCrossHair = false,
         CanRotation = false;
    engine::Vector3 LastDragging;
    float original_Fov = 60;
    float mDefaultDrawSpeed = 1, mDefaultDrawTime = 1.2f, mDefaultShootTime = 0;
    float t_DrawBowZoomIn = 0;
    // The delay of the last return to ready (seconds).
    float readyDelay = 0;

    std::function<void(Shoot_Status)> OnStatusChanged;
    std::function<void(Aiming_Status)> OnAimStatusChanged;
    std::function<void()> OnShotgunIdle, OnShotgunAim;
    std::function<void(float)> OnAssistant;
    std::function<void(engine::Transform*)> OnAssistantPos;
    std::function<void(bool)> OnAimCancel;
    std::function<void(engine::Vector3)> OnTouchStart;
    // The recorder of a recorded match: each touch of the aiming finger (begin, moves, end) in play mode.
    Zt::Record::WatchMatchExporter* recorder = nullptr;
    std::function<void()> OnAttendAnimEnd;
    // The crosshair's animations, for the crosshair and its monitor to play.
    std::function<void(Bow_Anim)> OnBowAnimation;

    // Out of line: the bow loader is only declared here.
    Shooter();
    ~Shooter() override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    Shoot_Status Status() const { return _status; }
    void setStatus(Shoot_Status value);
    Aiming_Status aimStatus() const { return _aimStatus; }
    void setAimStatus(Aiming_Status value);
    int loadStatus() const { return loadStatus_; }

    // The match's weapon record: the bound player's, cached until the shooter is destroyed.
    static const tarnix::data::Weapon& curWeapon();
    static void ClearCurWeapon();
    WeaponType weaponType() const { return curWeapon().weapontype(); }

    bool IsTouchScreenShoot() const { return curWeapon().id() == 1000; }
    bool VisionOk() const { return Shoot_ResCls::check(loadStatus_, Shoot_Res_Status::All_Done); }
    // A scoped weapon whose arm stands in its aim state.
    bool IsStateMachineAiming() const;
    TargetManager* targetMgr();
    float PullSpeed() const;
    float t_DrawBow() const { return mDefaultDrawTime / PullSpeed(); }

    // Binding and loading.
    void SetPlayer(GameType gameType, std::shared_ptr<PlayerInfo> player, FieldManager* fieldManager,
                   BaseShootView* view, std::function<void()> done);
    void switchHand(Hand hand);
    void HandLike(Hand hand);
    bool ClearAll();
    void Set_Load_Status(int bits);
    void Clear_Load_Status(int bits) { loadStatus_ &= ~bits; }
    void LoadArm();
    void LoadBow();
    void LoadCrosshair(WeaponType weaponType);
    void LoadArrow(int totalArrows);
    void ArmLoaded(engine::GameObject* obj);
    void BowLoaded(engine::GameObject* obj);
    void CrosshairLoaded(engine::GameObject* obj);
    void ArrowLoaded(engine::GameObject* arrow);
    void InitCrosshairState();
    void JumpFieldAttendAnim(int bits);
    // The bow model's clip speeds: a slow idle, and the pull at the player's draw speed.
    void prepareBowAnimSpeed();
    // The monitor's spread damping from a weapon property of the shoot-speed kind (ids of 0 or less: none).
    void SetCrossHairSpread(int paramID);

    // Arrow reuse after a shot: true when the last arrow can be reset for the next shot (it went through
    // its target, or missed into nothing it sticks in), false when it stays where it landed.
    bool getNewOrResetArrow(bool hitted, EnvMaterials missTag, HitObjectType objType) const;
    // Drops the landed arrow and asks the pool for another one.
    void getNewArrow();
    // Clears the last arrow's target and tells the bullets it is reused.
    void resetPreArrow();
    // What a view does before the next shot: reuse or renew after its last shot, reuse without one.
    void PrepareNextArrow(const ShootData* lastShot);
    // The crosshair's magazine and arrow counters: set up for the match, then shown after each shot.
    void InitAmmoCounters();
    void ShowAmmoCounters();

    // Touch input.
    void OnInput(engine::Vector3 position);
    void OnInputIng(engine::Vector3 position);
    MoveEndStatus OnInputEnd(engine::Vector3 position);
    void OnInput1(engine::Vector3 position);
    MoveEndStatus OnInputEnd1(engine::Vector3 position);
    void PressFireBtn(bool press);
    void SetStatusAim();
    void SetStatusAimMachinegun();
    void SetStatusToLoosing() { setStatus(Shoot_Status::Loosing); }
    void OnEndTouchToIdle();
    void UICancelAiming();
    void PlayBowAnimation(Bow_Anim anim);
    bool touchOverUI() const;
    void OnAiming(float distanceRatio, engine::Vector3 touchPoint);
    // The crosshair-shooting variant's check: a target under the crosshair lets the gun fire.
    void CheckCrossHairFire();
    void ZoomInCamera(float duration);
    void BowPulled();
    void OnSwitchScope(bool open);

    // The scope and the cameras of the rig.
    void SetTransScope(engine::Transform* scope, engine::Transform* rayPoint);
    void UpdateScopeCam();
    void PlayScopeFireAni();
    void PlayScopeReloadAni();
    void InitScopeCam(int /*weaponId*/) {}
    // The zoom holds a running blur still; the rig's reset ends it.
    void AddBlurEffect();
    engine::Tween blurTween;
    void AutoAim();
    // Places the eye and follow cameras for a field: its far clip, the player's place and the height above
    // it.
    void SetPos(const std::string& fieldName, const Zt::Protobuf::ProFieldDataCfg* fieldCfg);
    void adjustCamera(const std::string& fieldName, const Zt::Protobuf::ProFieldDataCfg* fieldCfg);
    // The open range named "field" is seen to 3000, every other field to 1300.
    static float FarClipFor(const std::string& fieldName);
    // The follow camera of the shooter's match root, when the root has one.
    LocalMoveCamera* FindFollowCamera() const;

    // Ready state, reset and sounds.
    void OnReady();
    void OnShootReady();
    void PlayerOnReady(bool isCancelShoot, bool isNewRound, bool needFillBullets);
    void OnReset();
    void ResetAvatarPose();
    bool CheckNewObstacle();
    void playSoundFx(Zt::Sound::SoundEnum sound, bool loop);
    void stopSoundFx(Zt::Sound::SoundEnum sound);
    void playShootSound();
    // playSoundFx after a delay; a new call replaces the one still waiting.
    void PlaySoundFx(Zt::Sound::SoundEnum sound, bool loop, float delay);
    // Plays the sound once it is free, and ends the line sound a random while after it.
    void playSoundRandom(Zt::Sound::SoundEnum sound, bool loop);
    void stopSoundRandom();
    // The arm's ready step; isFillComplete once it is done.
    void SetRedayState();
    // The rig stays where it is: the next position is taken at once.
    void MoveToNextPos(std::function<void()> onComplete);

    // The shot routines of the builder, started with this shooter's player and weapon.
    engine::Routine Fire(engine::Vector3 fireStartPos, WeaponType weaponType, PostFireFn postFire) {
        return shotBuilder.Fire(fireStartPos, weaponType, std::move(postFire));
    }
    engine::Routine Fire_Machinegun(bool isInteractive, ShootResult_Raycast sr, engine::Vector3 fireStartPos,
                                    WeaponType weaponType, PostFireFn postFire) {
        return shotBuilder.Fire_Machinegun(isInteractive, std::move(sr), fireStartPos, weaponType,
                                           std::move(postFire));
    }
    engine::Routine Fire_Machinegun(bool isInteractive, engine::Vector3 fireStartPos, WeaponType weaponType,
                                    PostFireFn postFire) {
        return shotBuilder.Fire_Machinegun(isInteractive, fireStartPos, weaponType, std::move(postFire));
    }

    // Shot launch: plays the shot on the arm, waits for the hit test, flies the arrow and starts the camera.
    void PostFire(std::shared_ptr<ShootData> shot);
    engine::Routine BowShootAnim(std::shared_ptr<ShootData> shot);
    void lookAtTarget(const std::shared_ptr<ShootData>& shot);
    bool CheckDropTarget(const ShootData& shot);
    engine::Vector3 GetPlayerCenter() const;
    engine::Vector3 GetPlayerTargetPos();

    engine::Ref<LocalMoveCamera> followCam;
    std::shared_ptr<ArrowEffectManager> arrowFx;
    // The arrow in the rig, from the arrow pool.
    ArrowObject* curArrowObj() const;
    // Whether the last launched shot switched to the follow camera.
    bool lastFollow = false;
    // The built-in arrow model's record, for an arrow id without a record of its own.
    static Zt::Protobuf::ProArrowCfg BuiltInArrowConfig();
    // The built-in arm and weapon rig records: their models and the nodes the weapon and the arrow ride.
    static Zt::Protobuf::ProArmCfg BuiltInArmConfig();
    static Zt::Protobuf::ProBowCfg BuiltInBowConfig();
    Zt::Protobuf::ProArmCfg armCfg = BuiltInArmConfig();
    Zt::Protobuf::ProBowCfg bowCfg = BuiltInBowConfig();
    // The shooter last bound to a match by SetPlayer, until it goes; null when none.
    static Shooter* Bound() { return bound_.get(); }

  private:
    friend class ShotBuilder;
    enum class TouchPhase { Begin, Move, End };
    void recordTouch(TouchPhase phase, engine::Vector3 position);
    engine::Vector3 lastTouch_;
    static inline engine::Ref<Shooter> bound_;
    void PlayDrawBowAnim(engine::Vector3 position);
    MoveEndStatus CancelDrawBowAnim();
    MoveEndStatus CancelDrawBowAnim1();
    void Aiming(engine::Vector3 position);
    void MachinegunFireStep();
    engine::Routine ZoomRoutine(float duration);
    void StopRound(bool enable);
    int Round() const;
    bool HasScope() const { return curWeapon().hasscope(); }
    void stopTracked(Zt::Sound::SoundEnum sound);
    bool UnlimitedStage() const;
    // The bullet of a gun rides the rig's arrow: asked for once, of the adapter that relays the shot
    // messages.
    void LoadBulletOnRig();
    bool bulletAsked_ = false;
    engine::RoutineHandle pendingSound_;

    Shoot_Status _status = Shoot_Status::Disable;
    Aiming_Status _aimStatus = Aiming_Status::None;
    int loadStatus_ = 0;
    TargetManager* _targetMgr = nullptr;
    GameType gameType_ = GameType::TargetPractice;
    engine::RoutineHandle zoomCall_, delayedAim_, zoomRoutine_;
    bool breathPlayed_ = false;
    float crossHairTimer_ = 0;
    // Loads still running are dropped with their loader, so each model keeps its own.
    std::unique_ptr<Zt::Loader::EquipBlueprintLoader> bowLoader_, arrowLoader_;
    // The bow model of a weapon with a bow record, from its bundle; it goes with this shooter.
    std::unique_ptr<BowLoader> ownBowLoader_;
    engine::Ref<engine::GameObject> ownBow_;
    void LoadOwnBow(const Zt::Protobuf::ProBowCfg& record);
    // The kept rig, else the built-in one.
    void LoadRigBow();
    void DropOwnBow();
    std::string obstacleName_;
    TargetObject* obstacleTarget_ = nullptr;
    std::vector<int> scopeListeners_;
    // The scope messages this shooter answers: (channel, listener).
    std::vector<std::pair<std::string, int>> scopeChannels_;
    void BindScopeChannels();
    void UnbindScopeChannels();
    void BindCrosshairAnimation();
    // The spreading crosshair hides behind an open scope and comes back when it closes, but not while the
    // magazine fills.
    void SwitchMonitorForScope(bool open);
};
