// The battle's match view: the waves of each room released by time and by kills, the walk into the next
// room, the player's HP with one revive by ad, and the machine gun's fire gate, reload, refills and the item
// buffs the award room and drops give.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "data/ItemReceiver.h"
#include "data/ItemRows.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "frame/input/MoveEndStatus.h"
#include "match/BaseShootView.h"
#include "match/BattlePause.h"
#include "shooting/Shooter.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class PlayerHpBarCtrl;
class PausePanelManager;
class CrosshairsMonitor;
class UIRoomManager;
class PlayerInfo;
class TargetManager;
class ArmController;
class FenceObstacleContrl;
class RoomMonsters;
class TargetObject;
class Shooter;
class ShootData;
namespace engine {
class Camera;
}

class PracticeShootView : public BaseShootView {
  public:
    static constexpr float checkMonsterCountInterval = 5.0f;
    static constexpr const char* btnName = "btnChange";

    // What the view reaches beyond its own widgets; by default the mediator's player and match end, the
    // match's target manager, the bound shooter and the ad facade. Tests put their own.
    struct World {
        std::function<PlayerInfo*()> player;
        std::function<TargetManager*()> targets;
        std::function<ArmController*()> arm;
        std::function<void()> matchEnd;
        std::function<bool()> bulletFlying;
        // The revive offer may come: not used yet, max level above 7, ads ready with a loaded rewarded ad.
        std::function<bool()> canOfferRevive;
        std::function<void()> useRevive;
        std::function<const tarnix::data::ItemData*(int id)> item;
        // The stage's row; the run's by default.
        std::function<const tarnix::data::StageData*()> stage;
        std::function<void(int coins)> addCoins;
        std::function<void(const std::string&)> log;
    };
    World world;

    PracticeShootView();
    ~PracticeShootView() override;

    // Widgets of the match root.
    PlayerHpBarCtrl* playHp = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* remainBullets = nullptr;
    engine::Image* magazineClipImg = nullptr;
    engine::Animation* attackedAni = nullptr;
    engine::GameObject* pawPrint = nullptr;
    engine::Animation* bossComeAni = nullptr;
    engine::Button* btn_changeMagazine = nullptr;
    engine::Button* btn_Pause = nullptr;
    // Shown only in the touch-fire-button test variants: the gun fires while it is held.
    engine::Button* btn_fire = nullptr;
    // The reload-clip widget; its first child shows during a refill.
    engine::Animation* clipAnimation = nullptr;
    // The spreading crosshairs of single-bullet and multi-bullet guns, and the point handed with them.
    engine::Ref<CrosshairsMonitor> crosshair, crosshairShotGun;
    engine::Transform* rayPoint = nullptr;
    // The pause panel; the one kept in the scene when none is set.
    engine::Ref<PausePanelManager> pausePanelMgr;
    // The full-screen fade; while raised it blocks touches.
    engine::Image* mask = nullptr;
    UIRoomManager* uiRoomMgr = nullptr;
    // The view's sounds, by clip name: a hit taken, the death, the win, the award room's and the boss's
    // arrival, and the walk between rooms.
    std::string playerHitSound, playerDeadSound, playerWinSound, enterAwardRoomSound, bossComeSound,
        playerWalkSound;

    // Waves and rooms.
    float mChangeRoundTime = 0;
    float mRoundDeltaTime = 0;
    bool mIsMatching = false;
    bool mChangingRoom = false;
    bool readyToChangeRoom = false;
    // Weapon cycle.
    float mFireAnimLength = 0;
    float mFireAnimDeltaTime = 0;
    bool mCheckFireAnim = false;
    bool IsReloading = false;
    float reloadTimer = 0;
    bool isPause = false;
    // Firing blocked (the shooter's switch when one is bound).
    bool stopShoot = false;
    // The revive panel made last (null when the player died at once).
    engine::GameObject* relivePanel = nullptr;
    int deaths = 0;

    // Kept for the shooter: the fire-rate factor handed over and the clip shown after each shot.
    float shootSpeedRate = 0;
    bool fireAnimLengthInited = false;
    int shownBullets = -1;
    void InitFireAnimLength() override;
    void OnModifyShootSpeed(float rate) override;
    void ShowCurrentBullets(int bulletsInClip) override;
    // The shot's flight delivers its hits; the view tells each one and, at the landing, the shot.
    void OnShotHitting(const ShootData& shot, const ShootResult& hit, TargetObject& target,
                       int sequence) override;
    void OnShotHit(const ShootData& shot, const ShootResult& hit, TargetObject& target,
                   int sequence) override;
    void OnShotLanded(const std::shared_ptr<ShootData>& shot) override;
    // A monster killed by a head shot: the match's head-shot count.
    virtual void OnHeadShot();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int GetMaxRound(int challengeId) override;
    // The match in the host: the room's targets in the view's own manager, its monsters made ready, the
    // shooter and its eye bound, and the aiming finger read from then on.
    void StartLoad(std::function<void()> finished) override;
    void RoundStart() override;
    // The shooter's aim stages: the arm takes the aim as it starts; a level of rounds starts its round as
    // the aim ends.
    void OnShooterAimStatusChanged(Shooter::Aiming_Status status);
    void OnFillBulletsEnd() override;

    // The pause button and the panel's close: the panel fades in and the game stands still, or the game
    // goes on and the aim comes back after the fade-out. Nothing before the first entry of the game is done.
    void OnClickPause();
    // Either touch-fire-button test variant is on.
    static bool FireButtonShoot();

    // HP.
    void ShowCurHp();
    void OnPlayerBeAttack(int damage, bool isZombie);
    void PlayerRealDead();
    void PlayerRelive();

    // Waves.
    void UpdateWaves(float dt);
    bool CheckSceneMonsterCount();
    void OnRoundChanged();
    // A wave has been released; by default its monsters start to walk.
    std::function<void(int wave)> onWaveReleased;
    void OnCheckMatchend();
    void AwardRoomMatchend() { mIsMatching = true; }
    // A cleared room: the end of the match after the last room, else the walk to the next one.
    void UpdateLeaveRoom();
    std::function<void()> onChangeRoom;

    // Weapon cycle.
    void OnCheckFireAnimUpdate();
    void ShootFinished();
    void OnEnterReload(float dt);
    void OnReloadToAim();
    // The scoped arm's messages: its ready step is over (the aim is free), or the finger left it.
    void OnReadyToAim();
    void OnEndTouchToIdle();
    bool ManualChangeClip();
    // A scoped gun's room change once its magazine check has been made.
    void OnChangeRoomHasScope();
    // A refill begins: the crosshair hides and the reload clip plays.
    void OnFillBullets(int costBullets);
    // The crosshair of the gun: the shotgun's for a gun that fires several bullets a shot.
    void SetCrossHair();
    // The arm plays the refill of `count` rounds and OnFillBulletsEnd follows at its end.
    void RefillClip(int count);
    void OnChangeMagazine();
    void ShowCurBullets();
    // The rounds a refill may put into the clip: the capacity, or fewer when the match's grant runs out;
    // never below 0 when more shots were used than granted.
    static int ClipTarget(const PlayerInfo& player);

    // Item buffs.
    void OnAddPlayerBuff(int itemID);
    void AddPlayerProperties(const tarnix::data::ItemData& item);
    // The glove item's texture goes onto the arm's glove once it has loaded.
    engine::Routine LoadGloveTex(std::string texName);
    // The last heart tip's amount (-1 for none).
    int lastHeartTip = -1;

    // The aiming finger, handed to the shooter: the gun fires while it is held, each bullet through the
    // point the finger is on.
    void AimBegin(engine::Vector2 screen);
    void AimMove(engine::Vector2 screen);
    MoveEndStatus AimRelease(engine::Vector2 screen);
    // A pressable widget of the screens lies under the point.
    static bool OverButton(engine::Vector2 screen);
    // The bullets fired so far this match.
    int shotsFired() const { return shotNumber_; }
    bool readTouches = false;
    // A finger landing now would be taken as an aim: the fight is on, the shooter takes touches, no finger
    // down.
    bool ReadyToAim() const;
    int roomsEntered() const { return roomIndex_; }
    // The match's targets and shooter, for what the monsters leave behind (a dropped item flies to the
    // player).
    TargetManager* MatchTargets() const { return Targets(); }
    Shooter* MatchShooter() const { return shooter_; }
    // Leaving a cleared room: the door's delay, the walk to the room's exit and the fade to black, then
    // ChangeRoomNow: the cleared room's scene goes, the next one loads, its monsters come and the player
    // walks in from black.
    void OnChangeRoom();
    void ChangeRoomNow();
    void TransitionFx(bool isBlack, std::function<void()> doJob) override;
    // The walk-in is over: the arm comes up and, 0.6 s later, the aim is free.
    void OnEnteredRoom();
    void EnterRoomAnimAndSound();
    bool ForceQuitWork();
    // Where each living monster stands on the screen, for an aim.
    // Where the room build's own targets stand, for a finger to aim at.
    void LogBuildTargets();
    void LogEnemies(const char* why);
    std::string ScreenOf(const TargetObject& target) const;
    // The screen point of a part of the first living monster of the wave that has it (its body when no
    // monster has the part); false when none stands.
    bool EnemyPoint(const std::string& part, int& monsterId, engine::Vector2& screen) const;

  private:
    PlayerInfo* Player() const;
    TargetManager* Targets() const;
    ArmController* Arm() const;
    // The room build's fence, when the room has one.
    FenceObstacleContrl* Fence() const;
    const tarnix::data::StageData* Stage() const;
    bool UnlimitedFirepower() const;
    // Each monster of the room gets its HP bar or blast sign.
    void SetUpBars();
    // A buff taken shows in the buff list and, in a fight room, on the banner.
    void ShowBuffTaken(const tarnix::data::ItemData& item);
    // The item's effects on the gun and on the screen.
    void PlayBuffEffects(const tarnix::data::ItemData& item);
    static bool InAwardRoom();
    // Where an item's values land: the arm's and the match player's own steps, and the run's coins.
    struct BuffReceiver final : tarnix::ItemReceiver {
        explicit BuffReceiver(PracticeShootView& v) : view(v) {}
        void AttackValue(int amount, bool replace) override;
        void AttackPercent(float percent, bool replace) override;
        void Crit(float percent, bool replace) override;
        void Accuracy(float amount, bool replace) override;
        void ReloadSpeed(float amount, bool replace) override;
        void AddHp(int amount) override;
        int AddHpPercent(float percent) override;
        void AddCoins(int amount) override;
        void GrowClip(float percent) override;
        void FillEndless() override;
        PracticeShootView& view;
    };
    // The floating heart of an HP gain, by the player's HP bar.
    void ShowHeartTip(int amount);
    void SetStopShoot(bool on);
    bool IsStopShoot() const;
    // A shot is in flight, or its camera is not done with it yet.
    bool BulletFlying() const;
    void Log(const std::string& line) const;
    void Landed();
    // What a target was before the hit now reaching it, for the transcript's line of that hit.
    struct Before {
        bool dead = false;
        int life = 0;
        bool limbFree = false;
    };
    Before before_;
    std::string hits_;
    void OnRoomReady();
    // Binds the field manager to the loaded room's field and hands its plugin to the target look.
    void LightByRoomField();
    void SetMaskBlocks(bool on);
    void SetMaskAlpha(float alpha);
    // The mask raised and faded from one alpha to another.
    void FadeMask(float from, float to, float seconds, std::function<void()> done);
    // The walk into the room just ready, from black; the aim follows.
    void WalkIn();
    // One of the view's sounds, now or after `delay` seconds; nothing for an unnamed one or with sound off.
    void PlayViewSound(const std::string& name, float delay = 0);
    void WalkSound(bool on);
    bool walking_ = false;
    BattlePause pause_;
    void SetPauseInteractable(bool on);
    engine::Connections channels;
    std::unique_ptr<TargetManager> ownTargets_;
    std::unique_ptr<RoomMonsters> cast_;
    engine::Ref<engine::GameObject> targetGroup_;
    Shooter* shooter_ = nullptr;
    engine::Camera* eye_ = nullptr;
    bool aiming_ = false;
    engine::Vector2 dragFrom_{}, lastTouch_{};
    bool emptySaid_ = false;
    class FieldManager* field_ = nullptr;
    std::unique_ptr<class ShootSight> sight_;
    void BindShooter();
    // The eye and the shot camera take their place for the stage's field.
    void PlaceCameras(int stage);
    // The shot camera is done with the last shot.
    void OnShotCameraDone();
    // An arm that looses on the release takes its next bullet and goes back to ready.
    void ReadyForNextBullet();
    // The shooter's machine-gun fire: one bullet through the sight, unless one is still in flight.
    void FireBullet(bool aimed, const Shooter::ShootResult_Raycast& sr);
    bool flying_ = false;
    int shotNumber_ = 0;
    int roomIndex_ = 0;
};
