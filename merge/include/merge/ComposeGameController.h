// The merge mode's controller: the tables, the merge part of the save record, coins and diamonds, the
// revenue, the speed-up and income-boost countdowns, the day change, offline income, the money text and the
// timed gun gifts. One per merge scene.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveDataCom.h"
#include "engine/Connection.h"
#include "engine/Resources.h"
#include "engine/ui/Sprite.h"
#include "frame/LiveSingleton.h"
#include "merge/AchievementPool.h"
#include "merge/AirDropData.h"
#include "merge/AirDropPool.h"
#include "merge/BowsPool.h"
#include "merge/BuffCard.h"
#include "merge/BuffCardPool.h"
#include "merge/DailyMissionPool.h"
#include "merge/FreeGiftPool.h"
#include "merge/FreeLevelUpPool.h"
#include "merge/LuckyWheelPool.h"
#include "merge/MergeWallet.h"
#include "merge/OfflineIncomePool.h"
#include "merge/PlayerLevelData.h"
#include "merge/QuickBuyPool.h"
#include "merge/SignInPool.h"
#include "merge/TimeItemPool.h"

namespace CompoundInterface {
class SpacesManager;
class BowsManager;
class ComposeUIManager;
}  // namespace CompoundInterface

namespace merge {

// The merge mode's clock: local date and time (the save record's dates are local). The frame's clock, so
// tests and the host can move it.
ComDateTime LocalNow();
std::int64_t UnixNow();
// A calendar day before `now`'s (year first, then the day of the year).
bool EarlierDay(ComDateTime stored, ComDateTime now);
// The income per second before the speed factor: the board's sum times the income factor plus the owned
// income card's percent. Card level 1 owns none; level L owns the card at L - 2, clamped to the last card.
const CompoundInterface::BuffCard* OwnedIncomeCard(const std::vector<CompoundInterface::BuffCard>& card1List,
                                                   int card1Level);
double BoardSum(const CompoundInterface::BowsPool* pool, const std::vector<int32_t>& spaces);
double Revenue(double boardSum, double incomeFactor, const CompoundInterface::BuffCard* card);
// Records the design-data weapon of a gun level as owned (the economy's ownership rule).
void OwnGunWeapon(int levelIndex);

}  // namespace merge

class ComposeGameController : public LiveSingleton<ComposeGameController> {
  public:
    engine::Ref<CompoundInterface::SpacesManager> spacesManager;
    engine::Ref<CompoundInterface::BowsManager> bowsManager;
    engine::Ref<engine::GameObject> displayManager;

    CompoundInterface::BowsPool* bowsPool = nullptr;
    engine::Object* SignInPool = nullptr;
    CompoundInterface::AirDropPool* AirDropPool = nullptr;
    CompoundInterface::FreeGiftPool* FreeGiftPool = nullptr;
    CompoundInterface::BuffCardPool* BuffCardPool = nullptr;
    CompoundInterface::QuickBuyPool* QuickBuyPool = nullptr;
    engine::Object* TimeItemPool = nullptr;
    engine::Object* LuckyWheelPool = nullptr;
    engine::Object* AchievementPool = nullptr;
    CompoundInterface::FreeLevelUpPool* FreeLevelUpPool = nullptr;
    engine::Object* PlayerLevelData = nullptr;
    engine::Object* DailyMissionPool = nullptr;
    CompoundInterface::OfflineIncomePool* OfflineIncomePool = nullptr;
    std::vector<CompoundInterface::BuffCard> card1List;

    std::vector<engine::Ref<engine::Blueprint>> PanelList;
    std::vector<std::string> Sprite_Gun;  // the icon sprite name of each gun level

    float Discount = 1;
    float FreshAirDropTime = 60;
    int freeNum = 0;
    bool NeedToDouble = true;
    float NeedDoubleTime = 0;
    float redPointTime = 30;
    bool isOpenRed = false;
    bool canAddReward = true;
    bool isGiveBattleReward = false, isGiveParachuterReward = false, isGiveTurnPanelReward = false,
         isGiveFreeReward = false, isGiveFree12Weapon = false;
    bool gun4 = false, gun1 = false;
    float FreeGiftTime = 0;
    bool IsReduce = false;
    double offlineMoney = 0;
    // The moment the uncollected offline income was computed up to.
    ComDateTime offlineUntil_{};
    bool offlinePending_ = false;
    int NowStep = 1;
    engine::Ref<engine::GameObject> ParticlePool, WaitToDesPool;
    engine::Ref<engine::Transform> coinsImage, diamondImage;
    engine::Ref<engine::Blueprint> ComposeParticle, OpenBoxParticle, RecoverParticle, CoinsParticle,
        DropCoinsParticle, DiamondParticle;
    engine::Ref<CompoundInterface::ComposeUIManager> composeUIManager;
    engine::Ref<engine::GameObject> recyleButtonImage;
    engine::Ref<engine::Transform> occuedSpace;
    int LevelUpId = 0, LeftId = 0, RightId = 0;
    bool isStoreBuy = false, isCoins = false;
    bool dropCoinsShown = false;                // the falling-coins effect
    engine::Ref<engine::GameObject> dropCoins;  // its pooled copy while shown
    static inline const std::string DropCoinsKey = "掉落金币";

    // Money.
    // Through the merge wallet: a negative amount is a price, paid only when the balance holds it.
    economy::Outcome AddCoins(double amount);
    economy::Outcome AddDiamond(int count);
    void ChangeSpeed(float value);
    // The revenue per second of the board with the owned income card, without boosts: what offline time
    // earns.
    double FreshRevenue() const;
    void GetFreshDiscount();
    void StartSpeedTime();
    void StopSpeedTime();
    void StartIncomeTime();
    void StopIncomeTime();
    void PlayDropJinbi(bool on);
    engine::GameObject* CloneParToPlay(const std::string& name, engine::Blueprint* templ, float life,
                                       engine::Vector3 position);
    void ComputeTime();
    void ResetMission();
    void LoadUI();
    void OnClickToAddWeapon(bool hold);

    // Offline income and the money text. The time away is settled only when its income is collected: a stop
    // before that (a kill, or a quit with the offline panel open) shows the income again at the next start.
    void ComputeOfflineTime();
    // The offline income shown is collected: the next start counts the time away from when it was computed.
    void SettleOfflineTime();
    bool offlineUncollected() const { return offlinePending_; }
    // Stamps the moment the game stops running, so the next start counts the time away from here; not while
    // an offline income waits to be collected.
    void StampQuitTime();
    static std::string GetString(double money);
    static double GetDouble(const std::string& money);

    // Timed gifts.
    void HandleWeaponGiveOut();
    bool AddGun(RewardMode mode);
    void ReadyToGiveReward(RewardMode mode);
    static int GetPackageType(RewardMode mode);
    void Setbool(RewardMode mode, bool on);
    bool GetGiveStateByMode(RewardMode mode) const;
    bool IsAddRewardWeapons() const;
    void OutWaitToAirDrop();
    void Add4Guns();
    bool AddFreeGuns();
    // The level (one-based) of a gift row: level 1 when the draw is below the weight, else level 2.
    static int PickLevel(const CompoundInterface::AirDropData& row, float draw);
    int FreeSpaceCount() const;

    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    // Prepares the save record's merge lists (fresh record: one gun on the first space).
    static void PrepareSave(SaveDataCom& s, std::size_t achievementCount);

  private:
    engine::Routine ShowTime();
    engine::Routine IncomeUpdate();
    engine::Routine WaitToGiveReward(RewardMode mode);
    engine::Routine waittogivefree();
    engine::Routine waitToAdd4Guns();
    engine::Routine waitToAirDrop();
    int GiftLevel(bool airDrop);
    engine::RoutineHandle speedRoutine_, incomeRoutine_, rewardRoutine_, airDropRoutine_;
    engine::Connection addWeaponListener_;
    engine::Connections offlineListeners_;  // the offline panel's questions, answered while the board lives
    bool firstFrame_ = true;
};
