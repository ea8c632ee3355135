// What weapon rows define: battle clips, upgrade chains and unlock texts.
#pragma once

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"

namespace tarnix {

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
