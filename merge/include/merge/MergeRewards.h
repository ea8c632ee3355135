// The merge mode's reward panels: missions and achievements, timed props, the air drop, the reward flight
// that follows a payout, and the level-up panels.
#pragma once

#include <string>
#include <vector>

#include "economy/AdGates.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "merge/MergeTables.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"

// Two daily tasks (watch 3 ads, merge 5 times) and a page of achievements, each paid once.
class MissionPanel : public screens::PanelBase {
  public:
    static constexpr int maxVideoPlayTime = 3;
    static constexpr int maxMergeTime = 5;
    static constexpr int videoDiamonds = 5;
    static constexpr double mergeCoins = 20000;
    engine::Ref<engine::Button> btn_Close, btn_Daily, btn_Achievement;
    engine::Ref<engine::GameObject> DailyPanel, AchievementPanel, AchievementItem;
    engine::Ref<engine::Transform> AchievementContent;
    engine::Ref<engine::Button> btn_VideoGet, btn_MergeGet;
    engine::Ref<engine::GameObject> VideoHaveGet, MergeHaveGet;
    engine::Ref<engine::Slider> Slider_Video, Slider_Merge;
    engine::Ref<engine::Text> text_VideoPercent, text_MergePercent, videoPlayReward, mergeReward;
    std::vector<engine::Ref<engine::GameObject>> AchieveList, needFresh;
    engine::Ref<engine::Sprite> star_Yellow;
    CompoundInterface::AchievementPool* achievement = nullptr;

    void Start() override;
    void OnEnter() override;
    void CLickDailyAndAchieve(int whitch);
    static void SetMissonValue(engine::Slider* slider, engine::Text* text, int cur, int max);
    // Starts a day's tasks again once their claim lies on an earlier day.
    static void ResetMission();
    void GetVideoReward();
    void GetMergeReward();
    void GetDiamond(int index);
    void Close();
    // The rows in page order.
    std::vector<engine::GameObject*> PageOrder() const;

  private:
    void GetAchieveItem();
    void FreshAchievemnt();
    void SetProgress(engine::GameObject* row, const CompoundInterface::AchievementData& a);
    bool Full(int index) const;
    void MoveToTop(const std::vector<engine::Ref<engine::GameObject>>& rows);
    void ShowDaily();
    engine::Routine waitToSetPos();
    bool built_ = false;
    engine::Connections listeners_;
};

// Coins for diamonds in three sizes: 4, 24 and 48 hours of the board's income.
class TimePropPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Transform> PorpPool;
    std::vector<engine::Ref<engine::GameObject>> PoropList;
    CompoundInterface::TimeItemPool* timeItemPool = nullptr;
    double total[3] = {0, 0, 0};
    int first = 0;

    void Start() override;
    void OnEnter() override;
    void SetInfo(int id, bool notFirst);
    void BuyItem(int row);
    void Close();

  private:
    void Amounts();
    engine::Connections listeners_;
};

// The falling parachute of the air drop (for the layout to bind).
class AirDrop : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parachute, box;
    void Awake() override;
    void Reset();
    void TrunOnParachute();
    void TurnOffParachute() {}
};

// A parachute gift: four guns or five times the income for a while, for 10 diamonds or twice by an ad.
class AirDropPanel : public screens::PanelBase {
  public:
    static constexpr int rewardWeaponCount = 4;
    static constexpr int Price = 10;
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Content;
    std::vector<int> mRewardsList;
    engine::Ref<engine::GameObject> goRewardItem, goIncomParent, goRewardWeapons;
    engine::Ref<engine::Transform> parentContent;
    int ran = 0;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void OnDestroy() override;
    void RandomGift();
    void GetRandomWeapons();
    void ClickGet();
    void OnReceiveReward();
    void OnReceiveDouble();
    void OnClickAd();
    void Close();

  private:
    void Grant(int times);
    void CreatRewardItem();
    std::vector<engine::Ref<engine::GameObject>> shown_;
    int session_ = 0;
    engine::Connections listeners_;
};

// Six coins or diamonds fly from the panel to their counter after a payout, then the panel closes.
class RewardPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Image> Coins, Diamond;
    std::vector<engine::Ref<engine::GameObject>> FlyPool;
    engine::Ref<engine::Image> image;
    void OnEnter() override;
    void OnExit() override;
    void Fly();

  private:
    engine::Routine Flight();
};

// The free level-up offer: keep the bought gun, pay 3 diamonds or watch an ad for the better one.
class LevelUpPanel : public screens::PanelBase {
  public:
    static constexpr int Price = 3;
    engine::Ref<engine::Button> btn_Close, btn_Get, btn_Free;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::Image> LeftImage, RightImage;
    engine::Ref<engine::Text> text_LeftName, text_RightName, text_LeftLv, text_RightLv;
    CompoundInterface::BowsPool* bowsPool = nullptr;
    // The ad button's look: its ad icon, or its spinner while an ad loads.
    engine::Ref<::AdLoadUICtrl> adLoadUICtrl;
    bool adLoading = false;

    void Start() override;
    void OnEnter() override;
    void SetData();
    void Close();
    void ClickGet();
    void OnClickAd();

  private:
    void SetAdLoading(bool on);
    // Puts the gun on the reserved space once; false when the offer has ended already.
    bool Place(int id, bool asBox);
    void OnAdPlayComplete();
    int session_ = 0;
    bool open_ = false;
    engine::Connections listeners_;
};

// The reward of a new player level: its diamonds into the merge record.
class PlayerLevelPanel : public screens::PanelBase {
  public:
    engine::Ref<engine::Button> btn_Get, btn_Ad;
    engine::Ref<engine::Text> text_Level, text_Gold, text_Diamond, text_Space;
    engine::Ref<engine::GameObject> spaceAward, coinsAward, diamondAward;
    int diamondNum = 0;
    double coins = 0;
    engine::Object* PlayerLevelData = nullptr;
    void Start() override;
    void OnEnter() override;
    void ClickGet();
    void DoubleCallBack();

  private:
    engine::Connections listeners_;
};
