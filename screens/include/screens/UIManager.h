// The static hub of shared screen state: build switches, the ad countdowns, the shared tip pop-up, the
// currency of a finished level not yet paid, the ad-reward weapons, the gift packs, and the listener that
// starts the next battle level on "ENTER_BATTLE_SCENE".
#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace tarnix::data {
class Weapon;
}

namespace screens {

class UITips;

class UIManager : public engine::Component {
  public:
    // The build switches; the player's test group overwrites them at start-up.
    static inline bool isNewEvaluate = true;
    static inline bool isNewVersion = true;
    static inline bool isOpenPractical = true;
    static inline bool isOpenBackPack = true;
    static inline bool isHorizontalVersion = true;
    static inline bool IsAdCountDown = false;
    static inline float coolingTime = 0;
    // Told the time left of each running count-down, every frame.
    static inline engine::Event<float> onCoolingToComplete;
    static inline bool IsAdRewardCd = false;
    static inline float AdRewardTime = 0;
    static inline engine::Event<float> onAdRewardToComplete;
    static inline int AdRewardCD = 43200;
    static inline int AdRewardDollars = 500;
    static inline engine::Ref<UITips> uiTips;
    static inline std::vector<int> commentLevels{6, 25, 50, 100};
    static inline std::vector<int> pack_1{33, 28};
    static inline std::vector<int> pack_2{21, 34, 26, 29, 30, 39};
    static inline std::vector<int> pack_3{31, 17, 36, 38, 14, 27, 7,  28, 22, 25,
                                          37, 32, 21, 33, 34, 30, 29, 26, 39, 24};
    static inline std::map<int, std::vector<int>> giftPack{{1, pack_1}, {2, pack_2}, {3, pack_3}};
    static inline bool upgradeAdEnable = true;
    static inline bool OpenAttackedFX = true;
    static inline bool OpenZombieFx = true;
    static inline bool IsOpenFloatText = true;
    static inline bool IsOpenInterstitial = false;
    static inline bool InitEnterMainPanel = false;
    static inline int LevelFlag = 4;
    static inline bool isEnterShop = false;
    static inline std::vector<int> shownWeapons;
    static inline engine::RoutineHandle cor;
    // Weapon id and ads needed, in the order the weapons are collected.
    static inline const std::vector<std::pair<int, int>> RewardWeaponDic{
        {31, 5}, {17, 8}, {36, 10}, {38, 15}};

    static constexpr float mFT = 5.0f;
    static constexpr float AdRewardCountDown = 10.0f;
    static inline const std::string TipsPath = "Unpack/Tips";

    // A screen's blueprint in the layout the switches chose: "UnPack/DungeonPorTrait/" in the landscape
    // build, else "UnPack/Dungeon/".
    static std::string DungeonPath(const std::string& name);
    // A weapon's model: "WeaponHorizontal/" in the landscape build, else "Weapon/".
    static std::string WeaponModelPath(const std::string& name);

    // The clock of the dated counters (the screens' hook).
    static std::time_t Now();

    static void CreatTipPanel();
    static float CoolingTime() { return coolingTime; }
    static int CurrUseWeapon();
    static void setCurrUseWeapon(int weaponId);
    // Today's date text; the stored one is replaced when the day has changed.
    static std::string CurrDateTime();
    static int RewardExhibitionCount();
    static void setRewardExhibitionCount(int count);
    static void CancelCurrRoutine();
    static int TempCoins();
    static void setTempCoins(int v);
    static int TempDiamonds();
    static void setTempDiamonds(int v);
    static bool HasTempCurrency() { return TempCoins() != 0 || TempDiamonds() != 0; }
    // Pays the pending currency into the player's dollars and diamonds.
    static void HandleTempCurrency();
    static void OnClearCurrency();
    static bool IsOpenAdRewardFun();
    static bool IsOpenAdBlock();
    static std::vector<int> GetAdRewardWeaponList();
    static int GetAdRewardUnlockCount(int weaponId);
    static bool HasAdRewardPrice(int weaponId) { return GetAdRewardUnlockCount(weaponId) > 0; }
    static bool IsAdRewardWeapon(int weaponId);
    // The lucky draw's weapons: common, inactive, still short of their reward fragments and not ad weapons,
    // by their order number.
    static std::vector<const tarnix::data::Weapon*> GetLuckyDrawList();
    // The three star rewards of the highest level reached, added up.
    static float GetLuckyDrawDollars();
    // The store's answer about the products already owned: each coin pack is recorded, and any one of them
    // ends forced ads and the banner. Other ids are skipped.
    static void CheckGoldPack(const std::vector<std::string>& productIds);

    // The "ENTER_BATTLE_SCENE" listener and the battle pause's replay: the next battle level.
    static void EnterBattle();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The values a process starts with (tests, host restarts).
    static void ResetStatics();

  private:
    int listener_ = 0;
};

}  // namespace screens
