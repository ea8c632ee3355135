// The decisions of the weapon screens, apart from their widgets: the property bars, the shop's action area,
// the result screen's suggested weapon, the backpack's weapon of the day for fragments and its cell looks,
// the attribute upgrades and the daily gold. Payments go through the one transaction (Purchase).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "PlayerInfo.pb.h"
#include "economy/Purchase.h"

namespace economy {

// Steps lit on each property bar (single-precision, halves round to even).
namespace bars {
int PrepareSpeed(float seconds);
int BulletSpeed(int32_t speed);
int ScopeFov(int32_t fov);
int CartridgeCapacity(int32_t capacity);
int AttackRange(int32_t range);
}  // namespace bars

// The shop's action area for the selected weapon.
enum class ShopAction { Equipped, Equip, AdRewardGet, Purchase, UnlockThenPurchase, Locked, StayTuned };
const char* ShopActionName(ShopAction a);
struct ShopActionArea {
    ShopAction action = ShopAction::Locked;
    bool adCountDown = false;  // the count-down after a watched ad shows beside the purchase button
};
ShopActionArea ShopActionFor(int32_t weaponId);

// The weapons still collected by fragments (common, locked, short of fragments, not ad-price weapons), by
// their order number.
std::vector<const tarnix::data::Weapon*> LuckyDrawList();

// The weapon the result screen offers, -1 for none; `shown` are the weapons offered before this run.
int32_t SuggestedWeapon(const std::vector<int32_t>& shown);

// The backpack's weapon of the day for fragments by ad, -1 for none. `draw` gives a uniform index below n.
int32_t DayAdWeapon(const std::function<int(int n)>& draw);
// The candidate draw alone (n = ad-weapon views so far).
int32_t RandomAdWeapon(int32_t views, const std::function<int(int n)>& draw);
// Fragments one completed day ad gives (10 when more than 30 are missing, all when 9 or fewer, 0 between).
int32_t DayAdFragments(int32_t weaponId);
// The reward of a completed day ad, once: the fragments, one more view, and today's mark.
Outcome CreditDayAd(int32_t weaponId);
inline const std::string DAY_WEAPON_AD = "DAY_WEAPON_AD";

// A backpack cell's resting look.
enum class CellLook { Equipped, Got, AdPriceNotGot, Complete, Collecting, Error };
const char* CellLookName(CellLook l);
// May move a weapon whose fragments are complete into stock (saved), as the cell does.
CellLook BackpackCellLook(int32_t weaponId);

// One attribute step of the weapon being upgraded: coins, or free after an ad (which counts the day's ad).
Outcome UpgradeAttribute(tarnix::data::PropertyOrder order, bool byAd);

// The daily-gold ad's reward: the gold of the day's next step, and the counter.
Outcome CollectDailyGold();

}  // namespace economy
