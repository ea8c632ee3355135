// The one payment of the shooting-mode economy: checks that the player can pay, takes the price, grants what
// was bought (currencies, weapons, fragments, attribute steps, the weapon to use) and saves once, reporting
// with the caller's reason. Every economy screen asks "can I buy this" with Check and gives the order with
// Buy; nothing is written when the check fails.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GamePredata.pb.h"
#include "PlayerInfo.pb.h"

namespace economy {

// The design record of a weapon, null when the design data has none.
const tarnix::data::Weapon* WeaponDesign(int32_t id);
// The weapon's state in the player's stored weapon states (Inactive when it has none).
tarnix::data::WeaponState WeaponStateOf(int32_t id);

struct Cost {
    int32_t dollars = 0;
    int32_t diamonds = 0;
    // Watched ads a weapon needs: a count reached, never taken.
    int32_t adViews = 0;
    int32_t keys = 0;
    double coins = 0;

    bool free() const { return dollars == 0 && diamonds == 0 && adViews == 0 && keys == 0 && coins == 0; }
    // A weapon's price in its own currency.
    static Cost Of(tarnix::data::CurrencyType currency, int32_t amount);
};

struct Grant {
    int32_t dollars = 0;
    int32_t diamonds = 0;
    int32_t adViews = 0;
    int32_t keys = 0;
    double coins = 0;
    // Weapons already owned are skipped.
    std::vector<int32_t> weapons{};
    // Fragments added per weapon id.
    std::map<int32_t, int32_t> fragments{};
    // Weapons whose fragments are complete, moved from locked into stock.
    std::vector<int32_t> inStock{};
    // New attribute rows by order.
    std::vector<std::pair<tarnix::data::PropertyOrder, int32_t>> properties{};
    // The weapon to use afterwards, -1 for no change.
    int32_t equip = -1;
    // The battle weapon in line's state afterwards (a morlen::WeaponStateKP), -1 for no change.
    int32_t lineState = -1;
};

enum class Outcome {
    Done,
    TooPoor,       // a balance is below its price
    AlreadyOwned,  // a priced purchase whose every weapon is owned already
    NoSuchWeapon,  // a weapon that the design data does not have
    Locked,        // a weapon still locked: only a weapon in stock is for sale
};
const char* OutcomeName(Outcome o);

class Purchase {
  public:
    // Reasons reported with the currency changes.
    static inline const std::string ForWeapon = "Buy Weapon";
    static inline const std::string ForLevel = "Challenge Level";
    static inline const std::string ForRewardedAd = "View RewardedAd";

    static Outcome Check(const Cost& cost, const Grant& grant);
    static Outcome Buy(const Cost& cost, const Grant& grant, const std::string& reason);
    // A grant that costs nothing (rewards, packs, payouts).
    static Outcome Give(const Grant& grant, const std::string& reason) { return Buy({}, grant, reason); }

    // The design weapon's price in its currency, and the weapon itself; only a weapon in stock is sold.
    static Outcome CheckWeapon(int32_t weaponId);
    static Outcome BuyWeapon(int32_t weaponId, const std::string& reason);
};

}  // namespace economy
