// Game happenings reported at once to the plain analytics events, the social app events and, for levels,
// the game analytics. Each takes the game service first and ignores it; all but LogReview stay silent in the
// editor.
#pragma once

#include <string>

namespace tarnix {

class Pmz;

class PmzExt {
  public:
    static inline const std::string REWARDEDAD_TAG_DOUBLE = "DOUBLE";
    static inline const std::string REWARDEDAD_TAG_ENTER_BULLETS = "ENTER";
    static inline const std::string REWARDEDAD_TAG_FAILURE_BULLETS = "FAILURE";
    static inline const std::string REWARDEDAD_TAG_BATTLE_BULLETS = "BATTLE";
    static inline const std::string REWARDEDAD_TAG_HP = "HP";
    static inline const std::string REWARDEDAD_TAG_WEAPON = "WEAPON";
    static inline const std::string REWARDEDAD_TAG_KP_DOUBLE_GOLD = "KP_DOUBLE_GOLD";
    static inline const std::string REWARDEDAD_TAG_BATTLE_KP_DAILY_GOLD = "KP_DAILY_GOLD";
    static inline const std::string REWARDEDAD_TAG_KP_RELIVE = "KP_RELIVE";
    static inline const std::string REWARDEDAD_TAG_KP_LEVELUP = "KP_LEVELUP";
    static inline const std::string INTER_TAG_KP_LEVLE_END = "KP_LEVEL_END";

    static void LogInterstitialAd(Pmz*, const std::string& tag);
    static void LogRewardedAd(Pmz*, const std::string& tag);
    static void LogLevelStart(Pmz*, int levelId);
    static void LogLevelEnd(Pmz*, int levelId, bool success);
    static void LogWeaponUse(Pmz*, int weaponId);
    static void LogWeaponPurchase(Pmz*, int weaponId);
    static void LogReview(Pmz*, int level, bool goahead);
    static void LogSlotMachineOpen(Pmz*);
    static void LogSlotMachineAdRequest(Pmz*);
    static void LogRewardBoxOpen(Pmz*);
    static void LogRewardBoxAdRequest(Pmz*);
    static void LogAd2Weapon(Pmz*, int weaponId, int currAdIdx, int adTotal);
    static void LogUnlockKP(Pmz*);
    static void LogKPLevelEnter(Pmz*, int level);
    static void LogKPLevelWin(Pmz*, int level);
    static void LogKPLevelFail(Pmz*, int level);
    static void LogBannerShow(Pmz*);
    static void LogWeaponOnEnter(Pmz*, int level, int weaponIndex);
};

}  // namespace tarnix
