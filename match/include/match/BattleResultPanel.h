// The backpack build's result panel of a target-range level with its track of ten reward dots; the rewards
// it opens (reward box, slot machine) pay through the economy.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/PlayerProxy.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/BattleResultItem.h"
#include "match/CountdownSettlement.h"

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
