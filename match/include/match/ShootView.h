#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "config/records/Enums.h"
#include "config/records/ProChallengeData.h"
#include "data/PlayerProxy.h"
#include "engine/Connection.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/BaseShootView.h"
#include "match/GameCountDown.h"
#include "match/ScoreInfo.h"
#include "shooting/Shooter.h"

namespace Zt::Record {
class WatchMatchExporter;
}
namespace screens {
class TouchTipsManager;
}
namespace economy {
class RewardInfoContrl;
}
class TargetObject;
class PlayerInfo;
class ShootData;
class ShootResult;
class TargetPause;

// The target-range view as the mediator drives it: the round's targets, the aiming finger and the shot, the
// ring widget, the score display, the round change, the level timer and the level end. Widget results are the
// seconds the widget stays on screen.
class ObstacleInfo;

class ShootView : public BaseShootView {
  public:
    enum class AimEnd { None = 0, Loosing = 1, Canceling = 2 };
    ShootView();
    ~ShootView() override;

    // Builds the match on the loaded field: the round targets under "TargetGroup", the calm wind of a range
    // match, the shooter's eye; then the match goes on at once (`finished`).
    void StartLoad(std::function<void()> finished) override;
    void RoundStart() override;
    // The next shot: the same round's next arrow after a reload, or a refill when the clip is empty; a new
    // round is armed (its targets come as the player next takes aim).
    void NewRoundStart() override;
    // The clip is full again: the magazine shows it; a machine gun takes up its fire where the finger is.
    void OnFillBulletsEnd() override;
    int GetMaxRound(int challengeId) override;
    // A pause of the player's match is recorded as its pause button.
    void OnPause(bool paused) override;
    // The cue card of an obstacle met for the first time; the shooter gets ready once it is closed.
    void ShowObstacleCue(const std::string& name, TargetObject* target, std::function<void()> then) override;
    // A hit target dropped the level's key: the player holds that target's key and it flies onto the key bar.
    void OnDropKey(int targetId, engine::Vector3 at);
    virtual float ShowMiss();
    virtual float ShowRingNum(int score, int targets, bool achievement);
    virtual void showCurrent(const PlayerInfo& player, bool obstacleDied);
    // A new round: the clip is refilled, and once the arm rests again the wave tip shows and the finger
    // aims (one already down takes up the drag).
    virtual void OnRoundChanged(int round);
    // The level is over: no more drags; the arm puts the round's shots back in and leaves.
    virtual void OnLevelEnd(int firedInRound);
    // The hand button: the scope's aid back in its place and the shooter's right hand.
    void OnHandClick();
    // A wave change taken at once: the shooter aims, and an armed round begins three seconds later.
    void OnNewRoundStart();
    // The aim-cancel button leaves (the revive offer lies over the match).
    virtual void HideCancel();
    virtual void StopTimer() { timerEnable = false; }
    // A real target of the shot is down: its marker leaves the HUD's count.
    virtual void OnTargetDie(TargetObject* target);
    // A timed level's clock has begun (after the start count-down).
    bool clockStarted() const { return clockStarted_; }
    // The shooter stands ready on the field: the level's lottery prize is handed over, then a timed level's
    // start count-down runs, a level of rounds arms its first round (its targets come as the player aims)
    // and any other level shows its targets.
    void OnShootReady();
    // The clean-up before the match is left: no shot in flight, the aim dropped.
    bool ForceQuitWork();

    // The settlement inside the match, when a match end plays one: the count-down settlement of a timed
    // level, the crown settlement, or the win settlement, each opened by its resource path after the controls
    // have left; a panel that is not there is logged and `callBack` runs at once.
    enum class Settle { Countdown, Crown, Win };
    static constexpr const char* WinSettlePath = "UnPack/SettlePanelOfWinNew";
    static constexpr const char* CrownSettlePath = "UnPack/SettlePanelOfCrown";
    static constexpr const char* CountdownSettlePath = "UnPack/CountDowSettle";
    // Which settlement a match end plays: a timed level's count-down, else the crown when it applies (a crown
    // level in the crown phase, a shotgun level whose combo reached its crown power or a rifle level where no
    // obstacle fell), else the win.
    static Settle SettleFor(int challengeId, Zt::Protobuf::Enum_ConstraintType type,
                            tarnix::data::WeaponType weapon, Zt::Data::ShootPhase phase, int combo,
                            int crownPower, bool obstacleDied);
    void QuitBattleAni(const Zt::Data::PlayerShootParam& param, bool isBelleDie,
                       std::function<void()> callBack);
    // The top bar and the weapon button leave the screen (half a second), then `then` runs.
    void OnSettle(std::function<void()> then);
    // A timed level's count-down settlement: the currency box flies into it, the top bar leaves and the
    // count starts. False when its panel is not there.
    bool CountdownLevelSettle(const Zt::Data::PlayerShootParam& param);
    // The crown settlement, and the plain win settlement; each runs `callBack` once its panel is done.
    void SettleOfCrown(const Zt::Data::PlayerShootParam& param, std::function<void()> callBack);
    void SettleOfWin(const Zt::Data::PlayerShootParam& param, std::function<void()> callBack);
    // Where the match's controls go as it ends: the top bar up, the weapon button aside.
    static constexpr float TopBarOutY = 330, WeaponButtonOutX = 150;
    // The top bar, the weapon button, the currency box of a timed level, the buff and the hand widgets
    // (each may be missing from the root).
    engine::Ref<engine::RectTransform> rectTop, btn_weapon;
    engine::Ref<engine::Transform> boxTrans;
    engine::Ref<engine::GameObject> gobuff, goHand;
    // The settlement panel made by the last QuitBattleAni, if it loaded.
    engine::GameObject* settlement() const { return settlement_.get(); }

    // The aiming finger, in screen points: the player's touches in play, the record's in a replay. A release
    // fires through the point released at.
    void AimBegin(engine::Vector2 screen);
    void AimMove(engine::Vector2 screen);
    AimEnd AimRelease(engine::Vector2 screen);
    // Ready for the next drag: loaded, no shot in flight, the match not over, the shooter taking touches.
    bool readyToAim() const;
    bool over() const { return state_ == State::Over; }
    // Where a player would aim at the first target of the round still standing (or, not `standingOnly`, the
    // first of the round at all, shown or not): the screen point of its model's centre. False when none.
    bool TargetPoint(engine::Vector2& at, bool standingOnly = true) const;

    // The shot's flight delivers its hits; the view shows their effects and, at the landing, scores the shot.
    void OnShotHit(const ShootData& shot, const ShootResult& hit, TargetObject& target,
                   int sequence) override;
    void OnShotLanded(const std::shared_ptr<ShootData>& shot) override;

    // The first frame pays what a past level left pending.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The magazine size, what the result's left-over shots are counted from.
    int totalBullet = 0;
    // The root's obstacle cue card (hidden until a cue); none leaves the cue out.
    ObstacleInfo* obstacleInfo = nullptr;
    bool isTest = false;
    bool timerEnable = false;
    float elapsedTime = 0;
    // Feeds the aim from the engine's touches; a replay feeds it from its record instead.
    bool readTouches = true;
    // The score and medal widget (levels that are not timed) and the level clock (timed levels).
    ScoreInfo scoreView;
    GameCountDown countDown;
    // The clock's display for `elapsed` seconds of a timed level.
    void SetCountDown(float elapsed);

    // The bonuses of the match's rewarded-ad offer: extra seconds on a timed level, extra bullets.
    virtual void OnRewardTime(float seconds);
    virtual void OnRewardBulltes(int bullets);
    // The match's pause control, set by the match.
    TargetPause* pauseCtrl = nullptr;

    // The widgets of the match root, found when the match loads (each may be missing).
    class UIShootResult* ringUI = nullptr;
    class CountDownStart* countDownstart = nullptr;
    class TargetStateContrlUI* targetStateContrlUI = nullptr;
    class MagazineClipController* clipController = nullptr;
    class FightFloatingWordContrl* floatingWordContrl = nullptr;
    screens::TouchTipsManager* tipsMgr = nullptr;
    economy::RewardInfoContrl* rewardCtrl = nullptr;
    // The level's fitted weapon type.
    tarnix::data::WeaponType currType = tarnix::data::Riflt;
    engine::Ref<engine::GameObject> goCancel;

  private:
    // The shooter's callbacks to the view's widgets: the touch tips, the aim's stages, the cancel button and
    // the scope's assistant image.
    void RegisterUI();
    // The weapon-system button shows only where the level or the player's weapons give a choice.
    void SetWeaponSysEnable(int level);
    void OnShooterAimStatusChanged(Shooter::Aiming_Status status);
    engine::Ref<engine::Button> weaponBtn_;
    // On a rifle level without rounds the weapon button takes a tap only while the rifle rests.
    void ShopDisableRiflt(Shooter::Shoot_Status status);
    // Logged only when it changes.
    void SetWeaponButtonInteractable(bool on);
    // On a shotgun level the weapon button takes a tap while the gun rests, not while it aims.
    void OnShotGunIdle();
    void OnShotGunAim();
    void SetShotgunWeaponButton(bool interactable);
    void CancelBtnContrl(Shooter::Shoot_Status status);
    // Shows or hides the aim-cancel button.
    void AimCancel(bool enable);
    // Moves a control's anchored position to the given x and y (a missing one keeps its coordinate).
    void MoveControl(engine::RectTransform* rect, std::optional<float> x, std::optional<float> y,
                     float seconds, std::function<void()> then);
    void showAssistantView(float alpha);
    void setAssistantViewPos(engine::Transform* scope);
    // The wave tip of a level of rounds as a round begins, with the HUD's tap tips; the weapon can be
    // changed.
    void ShowWaveTips(int round);
    // An armed round begins: the HUD is ready, the weapon stays, the round's targets come up.
    void BeginArmedRound();
    // The armed round is taken: the weapon stays, the round starts and the HUD shows its wave.
    void TakeArmedRound();
    void OnWaveChange();
    // The clip after a refill: its capacity, or the shots left when fewer.
    static int ClipTarget(const PlayerInfo& p);
    // The arm refills `count` bullets, OnFillBulletsEnd at its end; `thenIdle` once it rests again. An arm
    // without the new model's state machine (or none) reports both on the next frame, once the shooter's
    // return to ready has been made.
    void RefillClip(int count, std::function<void()> thenIdle);
    void WhenArmIdle(std::function<void()> then);
    ArmController* arm() const;
    // A timed level: the start count-down after `wait` seconds, then the clock and the first round.
    void StartCountDown(float wait);
    // The clock's last seconds: a warning beep each second, four times, then the game-over sound.
    void PlayWaringVoice();
    // Landed: the shot is scored and the mediator decides (the next shot, a round, an offer, the end).
    enum class State { Loading, Ready, Drawing, Flying, Landed, Over };
    void fire(engine::Vector3 start, tarnix::data::WeaponType type);
    // Binds the shooter's finger to the view and its shots to the view's sight.
    void BindShooter();
    // The sight under a screen point, in the eye's view when the finger landed (`fresh`: it lands now).
    void PlaceSight(engine::Vector2 screen, bool fresh);
    void landed(const std::shared_ptr<ShootData>& shot);
    void logRound();
    // The screen point of a target's model centre (its position when it marks none).
    std::optional<engine::Vector2> screenPoint(const TargetObject& t, engine::Vector3* world = nullptr) const;
    // A panel over the match (a higher canvas) under this screen point.
    bool overlayAt(engine::Vector2 screen) const;
    PlayerInfo* player() const;
    Zt::Record::WatchMatchExporter* recorder() const;
    // The match's recorder while the player plays (not in a replay).
    Zt::Record::WatchMatchExporter* matchRecorder() const;

    std::unique_ptr<class TargetManager> targets_;
    // The record's finger in a watched match.
    std::unique_ptr<class SimulateTouchInput> replay_;
    engine::Ref<engine::GameObject> targetGroup_;
    class Shooter* shooter_ = nullptr;
    engine::Camera* eye_ = nullptr;
    class FieldManager* field_ = nullptr;
    std::unique_ptr<class ShootSight> sight_;
    int roundOfLastShot_ = 0;
    State state_ = State::Loading;
    engine::Vector2 dragFrom_, lastTouch_;
    int shotNumber_ = 0;
    bool paused_ = false;
    engine::Ref<engine::GameObject> settlement_;
    std::vector<engine::RoutineHandle> steps_;
    // The count-down's start clip and the delayed start of the clock after it.
    engine::Tween m_ani, m_ctrlDelayCall;
    std::vector<engine::Tween> warnings_;
    bool clockStarted_ = false;
    // The shooter's ready and the end of the load, in either order: the match begins once both are there.
    bool shooterReady_ = false, loaded_ = false, begun_ = false;
    // The round whose targets the transcript has listed last.
    int listedRound_ = -1;
    engine::Ref<engine::Image> assistant_, assistantBorder_;
    std::optional<engine::Vector3> assistantHome_;
    engine::Connections listeners_;
};
