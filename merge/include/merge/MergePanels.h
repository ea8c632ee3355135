// The merge mode's small panels and helpers: the settings, new-gun unlock and rating panels, the merge hint,
// the merge-mode battle result, the weapon model turntable, and the one rewarded-ad call of the mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/Sequence.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "merge/MergeTables.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"

namespace merge {
// Shows a rewarded video for `owner` through the economy's rewarded-ad flow: `onSuccess` runs once for a
// watched ad (also when the screen has gone, so it must check what it touches), `onFail` for a failure or a
// give-up while the screen is there.
// `refreshAdTime`: a watched ad also restarts the interstitial ads' wait ("REFRESH_LAST_AD_TIME").
void ShowRewardedAd(engine::Component* owner, std::function<void()> onSuccess, std::function<void()> onFail,
                    bool refreshAdTime = true);
}  // namespace merge

namespace MergeWeapon {

class SettingPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_Sound, btn_Music;
    engine::Ref<engine::Text> sound_Status, music_Status;
    // The knob and the track of each switch.
    engine::Ref<engine::Image> pointSound, btnSoundFill, pointMusic, btnMusicFill;
    static constexpr engine::Color32 Color_Green{58, 224, 128, 255};
    static constexpr engine::Color32 Color_Grey{126, 153, 171, 255};
    // The knob's distance from the middle, either way.
    static constexpr float KnobX = 48;
    // The background music that comes back when sound is switched on.
    static constexpr int SwitchOnMusic = 3;
    int soundIndex = 1, musicIndex = 1;
    bool isSoundMove = false, isMusicMove = false;
    void Start() override;
    void SetInitPos();
    void ClickSound();
    void ClickMusic();
    void Close();

  private:
    static void Look(engine::Image* knob, engine::Image* track, engine::Text* status, bool on);
    engine::Connections listeners_;
};

class UnlockPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Name, text_Level, text_Diamond;
    // Where the unlock light shows, the light (made once) and the turning model of the new gun.
    engine::Ref<engine::GameObject> fxTrans, goFx, weaponModel;
    int gunLevel = 1, diamondNum = 0;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void OnExit() override;
    void OnDestroy() override;
    void ShowContent();
    void CreatFx(engine::GameObject* anchor);
    void CreatWeaponModel();
    void ClickGet();
    void SetWeaponInUse();
    void ClickClose();
    void OnClickAd();
    void OnAdPlayComplete();

  private:
    void SetButtons(bool on);
    engine::Connections listeners_;
};

}  // namespace MergeWeapon

// Sells speed-up time for the board: 60 seconds for 3 diamonds or one watched ad; the bar shows the time left
// against 30 minutes.
class SpeedPanel : public screens::PanelBase {
  public:
    static constexpr int Price = 3;
    static constexpr float GrantSeconds = 60;
    static constexpr float FullBarSeconds = 1800;
    engine::Ref<engine::Button> btn_Close, btn_Diamond, btn_Ad;
    engine::Ref<engine::Slider> Slider_Time;
    engine::Ref<engine::Text> text_ShowTime;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    // Buys 60 s for 3 diamonds; nothing happens with 2 or fewer.
    void Diamond();
    void OnClickAd();
    void OnAdPlayComplete();
    void Close();
    // "mm:ss" of the whole seconds left; minutes are not capped at an hour.
    static std::string TimeText(float secondsLeft);

  private:
    void Grant();
    void Show();
    void RestartDisplay();
    engine::Routine waitToShow();
    engine::RoutineHandle display_;
    engine::Connections listeners_;
};

// The lucky wheel: a spin for 5 diamonds or a watched ad (at most 3 ad spins in use, each back 8 hours after
// the last change); the prize is drawn by weight from the table and paid when the wheel stops.
class RotateWheelPanel : public screens::PanelBase {
  public:
    static constexpr int maxFreeGetTime = 3;
    static constexpr int coolTime = 28800;
    static constexpr int rewardWeaponCount = 4;
    static constexpr int Price = 5;
    static constexpr float minEuler[6] = {-27.6f, 31.6f, 91.6f, 151.6f, 211.6f, 271.6f};
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Free;
    engine::Ref<engine::GameObject> Wheel, RewardPanel;
    engine::Ref<engine::Text> textReward, freeTime, countDownTime;
    engine::Ref<engine::Button> btn_CloseReward, btn_GeteReward;
    bool isCountDown = false;
    int lastOpen = 0;
    CompoundInterface::LuckyWheelPool* LuckyPool = nullptr;
    int whtchReward = 0;
    float TotalZEuler = 0;
    std::vector<int> mRewardsList;
    bool isRotate = false;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void OnDisable() override;
    void CheckFreeAdCount();
    void Rotate(bool IsAd);
    void OnClickAd();
    void OnAdPlayComplete();
    void GetReward();
    void GetRandomWeapons();
    void AddRewardToList();
    void OpenRewardPanel();
    void CloseRewardPanel();
    void Close();

    // Ad spins back after `elapsed` seconds since the stamp: the count left, the new stamp and the seconds
    // until the next return (0 when none is in use). Only whole periods move the stamp, so the part of a
    // period already waited counts towards the next return.
    struct FreeCount {
        int count = 0;
        std::int64_t stamp = 0;
        int countdown = 0;
    };
    static FreeCount Returned(int count, std::int64_t stamp, std::int64_t now);
    // The first row whose running weight sum reaches the roll; `previous` when none does.
    static int Draw(const std::vector<CompoundInterface::LuckyWheelData>& rows, int roll, int previous);
    static std::string Clock(int seconds);

  private:
    void ShowCount();
    engine::Routine FreeCountCountDown(int t);
    engine::Routine Turn();
    engine::RoutineHandle countdown_;
    engine::Connections listeners_;
};

// Pays a diamond reward once a calendar day in a cycle of seven days, twice over after a watched ad.
class SignInPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close, btn_SignIn, btn_Double;
    engine::Ref<engine::GameObject> text_Welcome;
    engine::Ref<engine::GameObject> SignInPool;  // the parent of the seven day items
    std::vector<engine::Ref<engine::GameObject>> SignInItem;
    CompoundInterface::SignInPool* signinpool = nullptr;
    bool CanSignIn = false;
    bool adLoading = false;
    void Start() override;
    void OnEnter() override;
    void TotalInit();
    void ComputeTime();
    void SignIn();
    void OnClickAd();
    void OnAdPlayComplete();
    void Close();
    // Whether today's reward is still open: the last sign-in fell on an earlier calendar day. A date ahead of
    // the clock (the clock set back) keeps it closed until the day after that date.
    static bool IsOpen();
    // Pays the day's reward `multiple` times over and moves to the next day of the cycle; the paid day's
    // index, or -1 when today's reward was taken already.
    static int Pay(int multiple);

  private:
    void AfterPay(int paidDay);
    void SetButtons(bool on);
    engine::Connections listeners_;
};

class CommentPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_refuse, btn_go;
    void Start() override;
    void OnClickGo();
    void OnClickRefuse();

  private:
    void Close();
    engine::Connections listeners_;
};

class CompoundGuideCtrl : public engine::Component {
  public:
    static inline const std::string PressClip = "MTutorialPanelFigerAni";
    engine::Ref<engine::Animation> mAnimation;
    engine::Ref<engine::GameObject> fingerTrans;
    engine::Ref<engine::GameObject> startTrans, endTrans;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    bool showing = false;
    void Awake() override;
    void StartGuide();
    void EndGuide();
    bool CheckCompoundEnbale();
    // The hand presses, slides from start to end in a second, fades out and waits a second, again and again.
    void FIngerMove(engine::Vector3 from, engine::Vector3 to);

  private:
    void PlayPress();
    engine::Sequence quence;
    engine::Connections listeners_;
};

class BattleResultPanelMerge : public engine::Component {
  public:
    std::vector<int> battleRewards;
    int diamonds = 0;
    double golds = 0;
    int stageType = 0;  // StageDisplayType
    bool shown = false;
    bool paid = false;
    engine::Ref<engine::Button> btnReceive, btnAdDouble, btnFailNext;
    engine::Ref<engine::Text> diamondText, goldText, curLevel;
    engine::Ref<engine::GameObject> winPoint, failPoint, goDiamond, goldParent, parentContent;
    // The reward cell template, the fly-in's ends and the celebration template with its two copies.
    engine::Ref<engine::GameObject> goRewardItem, startPos, endPos, goFx, go_fx_left, go_fx_right;
    // The reward box: its opening clip ends with the event that flies the reward in.
    engine::Ref<engine::Animation> boxAnimation;
    static inline const std::string BoxOpenClip = "RewardBoxOpen";
    // Without a box to play, seconds from the win to the reward's fly-in.
    float openBoxDelay = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void showWinOrLose(const Zt::Data::PlayerShootParam& result);
    // The won section flies from the start to the end point and grows to full size.
    void AnimationEvent();
    void CreatRewardItem();
    void PlaySettleFx();
    void RefreshFree12Gun();
    void GetSettleGolds(const Zt::Data::PlayerShootParam& result);
    void GetRewardData();
    void OnClickReceive();
    void OnClickAd();
    void OnAdPlayComplete();
    void OnClickNext();
    void EnterMainPanel();
    void AddItem(int multiple);
    // The id whose running weight sum first reaches the roll (0..100); -1 when none or the lists differ.
    static int RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights, int roll);
    static int RandomWeaponByWeight(const std::vector<int>& ids, const std::vector<int>& weights);

    // Pays the reward once, `multiple` times over.
    void Pay(int multiple);

  private:
    engine::Connections listeners_;
};

// Spins a weapon model by a sideways drag; the spin runs on after release and settles to an idle turn.
class TouchHelp : public engine::Component {
  public:
    float maxSpeed = 130;
    float tempSpeed = 8;
    int autoroatationSpeed = 8;
    float touchDiversion = 0;
    bool canRotate = true;
    bool autoRotate = false;
    // The pointer's position at the last Rigid call.
    engine::Vector3 lastPosition;
    // One physics step: the touch's horizontal delta (0 and `stationary` for a held finger), whether a touch
    // is down; gives the degrees turned about the up axis.
    float Step(bool touching, float deltaX, bool stationary, float dt);
    void FixedUpdate() override;
    // The model comes in turning at its idle speed.
    void OnEnable() override { tempSpeed = static_cast<float>(autoroatationSpeed); }
    // The same rules driven by the mouse, its button held as the touch, for a frame of its own.
    void Rigid();
};
