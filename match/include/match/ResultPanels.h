// The result screens of a target-range level: the result panel (win or loss, the parachute reward, the
// level's unlock reward, the way on) and the backpack build's result panel with its track of ten reward
// dots. Both pay nothing of the match themselves: the level's currency was collected by the settlements, and
// the rewards they open (count panel, reward box, slot machine, gift) pay through the economy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/Settlements.h"

namespace economy {
class SuggestToBuyInfo;
}
class UnlockPanel3D;
class UnlockProgressInfo;

// The rules the two result panels share, apart from their objects.
namespace results {
// The panel of a finished target-range match. The backpack variant's track takes the results it pays a key
// or a box for, unless the level's own reward is still to be taken, which only the range's panel gives.
std::string TargetPanelPath(const Zt::Data::PlayerShootParam& result);

// The resource of the result panel for a game type: the backpack build has its own target-range panel.
std::string PanelPath(Zt::Data::GameType type, bool backpack);

// The parachute reward after a win: offered from level 15 on, with a rewarded ad loaded and at most five
// showings today; level 15 reached for the first time always, other levels not ending in 6 or 0 when the
// draw in [1, 10.01] is 2.5 or less. `draw` is asked only when it decides.
bool ParachuteOffered(int level, int maxLevel, bool adLoaded, int shownToday,
                      const std::function<float()>& draw);

// What follows 2.3 s after a won level is left: a gift, the rating prompt or the next level's entry card.
struct FollowUp {
    enum class Kind { LevelCard, RatingPrompt, CurrencyGift, WeaponGift } kind = Kind::LevelCard;
    int weapon = 0;
    bool pureFree = false;
    bool operator==(const FollowUp&) const = default;
};
FollowUp ChooseFollowUp(int challengeId, bool promptLevel, int maxLevel, bool alreadyReceived,
                        const std::function<bool(int weapon)>& owned);

// The result music: the result sound at once, the lobby music looped after `delay` seconds.
void ResultMusic(const std::string& sound, float delay);
// Leaves the result for `level`: remembers it, schedules the follow-up and lets the main screen come back.
void LevelSwitch(int level);
// The follow-up of a level (capped at the last challenge record) after 2.3 s, kept in the UI hub's slot.
void OnPhysicalVauleNone(int level);
// The level entry card of `level` (the next one for a passed timed level) with the level start as its action.
void CreatEnterPanel(int level);
// "ready" to the main screen.
void SendReady();

}  // namespace results

// The result panel of a target-range level.
class WinOrLosePanel : public engine::Component {
  public:
    static inline const std::string Path = "Unpack/WinOrFai_lPanel";

    engine::Ref<engine::Animation> animation, winAni;
    engine::Ref<engine::Text> txtScoreFail, diamondTxt, CoinTxt;
    engine::Ref<engine::Button> replay_Win, CurrentLevelBtn, NextLevelBtn, nextLevelBtnCountDown, fail_Home,
        btnBack, btnReward;
    engine::Ref<engine::GameObject> winState, failState;
    engine::Ref<CountdownSettlement> settle;
    engine::Ref<economy::SuggestToBuyInfo> suggestToBuy;
    engine::Ref<UnlockPanel3D> unlockPanel3D;
    // The progress bars of levels up to 20 and above.
    engine::Ref<UnlockProgressInfo> sliderOne, sliderSecond;
    // The level map behind the panel, hidden while it shows.
    engine::Ref<engine::GameObject> levelMap;

    Zt::Data::PlayerShootParam param;
    std::function<void()> doJob;
    int MaxLevel = 0, currLevel = 0;
    bool isUnlock = false, isUnlockWeapon = false;
    tarnix::data::RewardedItemType itemType = tarnix::data::WeaponItem;
    int dollarsReward = 0, diamondReward = 0;
    // The progress bar: the frame it lands on at once and the frame the win follow-up advances it to.
    int endVaule = 0, advancedTo = -1;
    bool parachuteShown = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void showWinOrLose(const Zt::Data::PlayerShootParam& result, std::function<void()> tryMore);
    void SetCurrency();
    void ShowPurchaseTips();
    void SetScrollViewActive(bool on);
    bool getWeaponState(int32_t weaponId) const;
    void BackBtnOnClick();
    void enterLevelOnClick();
    void Replay();
    void OnClickReward();

    // The progress bar's end frame for a level: seven frames per level of its block of 10 (20 above 20).
    static int SliderStep(int level) { return level > 20 ? 20 : 10; }
    static int SliderEnd(int level);

  private:
    void Init();
    void PlayParachuteAni(int level);
    void SetWeaponUnLock();
    void ShowUnlockPanel(int level);
    void NavigationShown(bool on);
    void InitSliderVaule(int level);
    UnlockProgressInfo* SliderOf(int level) const;
    void Later(float seconds, std::function<void()> fn);
    engine::Connections listeners_;
    std::vector<engine::Tween> later_;
    bool inited_ = false;
};

// One marker of the reward track.
enum class SettleRewardType { Box = 0, Key = 1, Coin = 2 };

class BattleResultItem : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/BattleResultItem";
    engine::Ref<engine::GameObject> Box, Key, Coin;
    engine::Ref<engine::Animation> Anim;
    int Index = 0;
    SettleRewardType ItemType = SettleRewardType::Box;
    bool complete = false;
    int played = 0;

    void Init(int index, SettleRewardType type);
    void State(bool isComplete);
    void Play();

  private:
    engine::GameObject* Look() const;
};

// The backpack build's result panel of a target-range level.
class BattleResultPanel : public engine::Component {
  public:
    static inline const std::string Path = "Unpack/BattleResultPanel";
    static inline const std::string RewardBoxPath = "UnPack/RewardBoxView";
    static inline const std::string SlotMachinePath = "UnPack/SlotMachine";
    static constexpr int KeyRewardLevels[3] = {1, 4, 7};
    static constexpr int BoxRewardLevels[3] = {3, 8, 10};

    engine::Ref<engine::GameObject> WinState, FailState, Keys, KeyImg, KeyContainer, Arrows, Slot, Dots,
        Container, PosItem;
    engine::Ref<engine::Button> BtnBack, BtnReplay, BtnNext, BtnChallenge, BtnReward, BtnFailHome,
        BtnFailReplay;
    engine::Ref<engine::Text> TxtDollar, TxtFailScore;
    engine::Ref<CountdownSettlement> Settle;
    engine::Ref<engine::Animation> Animation, WinAnim;
    // The main screen behind the panel, hidden while it shows.
    engine::Ref<engine::GameObject> levelMap;

    Zt::Data::PlayerShootParam ShootParam;
    std::function<void()> DoJob;
    int CurrLevel = 0, MaxLevel = 0, IndexLevel = 0;
    float ItemOffsetY = 0;
    bool IsNewRewardLevel = false;
    std::vector<engine::Vector3> DotPos;
    std::vector<engine::Ref<BattleResultItem>> Items;
    bool buttonsLive = false, parachuteShown = false;
    // What the track paid or opened, for the transcript and tests.
    int keysPaid = 0;
    std::string opened;

    // The block of ten a level lies in gives its dot, 10 for a multiple of ten.
    static int IndexOf(int level) { return level % 10 == 0 ? 10 : level % 10; }
    static bool IsKeyDot(int dot);
    static bool IsBoxDot(int dot);
    // Whether the track gives a key or a box for this result, by the rules of MoveAnim and RewardAnim:
    // `rewardMax` is the stored highest level whose track reward was given.
    static bool TrackPays(const Zt::Data::PlayerShootParam& result, int currLevel, int maxLevel,
                          int rewardMax);
    // The same for the match just played, from the match proxy and the stored reward level.
    static bool TrackPays(const Zt::Data::PlayerShootParam& result);

    void Awake() override;
    void OnDestroy() override;

    // Reads the levels again (the panel does it when made).
    void InitLevels(int currLevel, int maxLevel);
    void ShowWinOrLose(const Zt::Data::PlayerShootParam& result, std::function<void()> tryMore);
    void BackBtnOnClick();
    void EnterLevelOnClick();
    void Replay();
    void OnClickReward();

  private:
    void InitProgress();
    void CreateItem(SettleRewardType type, const std::vector<int>& dots);
    void UpdateKeyUI(int keys);
    void MoveAnim();
    void RewardAnim();
    BattleResultItem* FindRewardItem(int dot) const;
    void KeysAnim(bool fromMarker);
    void ArrowAnim();
    void ShowRewardBox();
    void ShowSlotMachine();
    void PlayParachuteAni(int level);
    void BtnEnabled(bool win);
    engine::Vector3 DotAt(int dot) const;
    engine::Tween& Keep(engine::Tween t);
    engine::Connection nextLevel_;  // the reward box's Next, while the box is open
    engine::Connections listeners_;
    std::vector<engine::Tween> tweens_;
};

namespace results {
// The try-again of a result: the played level started again, capped at the last challenge record.
std::function<void()> TryAgain(int level);
// Hands the result to the result panel made from `panel` (either kind); without `tryMore` the played level
// is started again. The panel sends "ready" when it is left. False when the object holds no result panel.
bool HandOver(engine::GameObject* panel, const Zt::Data::PlayerShootParam& result,
              std::function<void()> tryMore = nullptr, engine::GameObject* levelMap = nullptr);
// Opens the result panel for the finished match from its resource path and hands it the result. Null (and
// logged) when the panel is missing.
engine::Component* OpenResultPanel(const Zt::Data::PlayerShootParam& result, Zt::Data::GameType type,
                                   std::function<void()> tryMore = nullptr,
                                   engine::GameObject* levelMap = nullptr);
}  // namespace results
