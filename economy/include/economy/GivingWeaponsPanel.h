// The present before a level: a weapon (owned and made the weapon in use in one transaction, then the level
// entry or the rating prompt) or the currency gift (paid by the settlement view it opens).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"

namespace economy {

class GivingWeaponsPanel : public engine::Component {
  public:
    struct Gift {
        int32_t dollars = 0, diamonds = 0;
    };
    // The currency gift: 1000 dollars, and 20 diamonds only while the backpack feature is off.
    static Gift GiftAmounts();

    int32_t weaponID = 0;
    int level = 0;
    bool isWeapon = true;
    bool isPureFree = false;
    std::string rewardName;
    std::string gunPicture;  // "weapon_2" or "weapon_16"
    bool settleShown = false;

    // The level-entry view of a level (opened 0.8 s later) and the rating prompt; the host sets them.
    std::function<void(int level)> openLevelEntry;
    std::function<void(int level)> openRatingPrompt;

    void OnGiveWeapon(int32_t id, bool isFree);
    void OnGiveCurrency();
    static bool UseWeapon(int32_t id);
    void OnClickWeapon();
    void OnClickGift();
    void OnChoise(int levelId);
};

}  // namespace economy
