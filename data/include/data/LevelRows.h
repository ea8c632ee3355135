// What level and weapon rows define: star coins, round counts, battle clips and upgrade chains.
#pragma once

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "data/DesignData.h"

namespace tarnix {

// The settlement phase of a won level.
enum class MedalPhase : int { None = 0, Copper = 2, Silver = 3, Gold = 4, Crown = 5 };

class LevelRows {
  public:
    // Copper pays coinsStar1, silver adds coinsStar2, gold adds coinsStar3; any other phase pays 0.
    static int StarCoins(const data::Level& level, MedalPhase phase);
    // The three-star sum.
    static int AllStarCoins(const data::Level& level);
    // The rounds of a shooting level: the largest value of roundTargetIds, 0 when empty.
    static int RoundCount(const data::Level& level);
};

class WeaponRows {
  public:
    // The battle magazine of a weapon: its clip, or 10 (logging "can not found this weapon data") when
    // missing.
    static int BattleClip(const data::GamePredata& root, int32_t weaponId);
    // The last entry of an upgrade chain, followed from `firstId` while nextProId is above 0. Null when an id
    // on the way is missing or the chain runs in a circle (both logged).
    static const data::WeaponProperties* LastLevel(const data::GamePredata& root, int32_t firstId);
    static bool CanUpgrade(const data::WeaponProperties& entry) { return entry.nextproid() > 0; }
    static bool IsComplete(const data::WeaponProperties& entry) { return entry.nextproid() < 0; }

    // Unlock levels above this one are not reachable yet: their cards say so instead of a level.
    static constexpr int32_t LastReachableUnlock = 300;
    // The weapon whose card always names level 25, whatever its row says.
    static constexpr int32_t FixedCardWeapon = 16;
    static constexpr int32_t FixedCardLevel = 25;
    // A weapon card's unlock line: "LV n", "SOON" past the reachable levels, and the Chinese edition's
    // wording.
    static std::string CardUnlockText(const data::Weapon& weapon, bool chineseEdition = false);
};

}  // namespace tarnix
