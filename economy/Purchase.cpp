/*
 * Exchanges a Cost for a Grant on the player's record and config. Check decides without changing
 * anything; Buy runs it first, then applies balances, weapons, fragments and settings, saves, and
 * reports to analytics. CheckWeapon and BuyWeapon add the shop's rules for a single weapon on top.
 * Lookups of weapon data go through WeaponDesign, whose result is meant for immediate use.
 */
#include "economy/Purchase.h"

#include <memory>

#include "data/Analytics.h"
#include "data/DataService.h"
#include "data/Player.h"
#include "data/PlayerAnalytics.h"
#include "data/SaveManager.h"
#include "economy/EconomyHooks.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
morlen::PlayerConfig& Cfg() {
    return morlen::SaveManager::Instance()->playerConfig;
}

// Each order from First to Fourth has its own config slot; any other order changes nothing.
void SetProperty(pd::PropertyOrder order, int32_t row) {
    morlen::PlayerConfig& c = Cfg();
    switch (order) {
        case pd::First:
            c.firstProperty = row;
            break;
        case pd::Second:
            c.secondProperty = row;
            break;
        case pd::Third:
            c.thirdProperty = row;
            break;
        case pd::Fourth:
            c.fourthProperty = row;
            break;
        default:
            break;
    }
}

// Reports the real change of a balance, so a gain cut off at the maximum is logged at what was
// actually added. Equal balances log nothing. The difference is taken in long long so that it
// cannot overflow.
void Report(pd::CurrencyType type, int32_t before, int32_t after, const std::string& reason) {
    const std::string& name = pd::CurrencyType_Name(type);
    if (after > before)
        tarnix::Analytics::Get().LogCoinGet(name, reason, static_cast<long long>(after) - before, after);
    else if (after < before)
        tarnix::Analytics::Get().LogCoinCost(name, reason, static_cast<long long>(before) - after, after);
}
}  // namespace

const pd::Weapon* WeaponDesign(int32_t id) {
    // The caller reads the weapon after this returns: the design data it points into stays held until the
    // next call.
    static std::shared_ptr<pd::GamePredata> held;
    held = tarnix::DataService::instance()->gamePredata();
    const auto& weapons = held->weapons();
    auto it = weapons.find(id);
    return it == weapons.end() ? nullptr : &it->second;
}

// A weapon with no entry in the player's record counts as Inactive, which CheckWeapon reports as
// Locked.
pd::WeaponState WeaponStateOf(int32_t id) {
    const auto& states = tarnix::Player::instance().info().weapons();
    auto it = states.find(id);
    return it == states.end() ? pd::Inactive : it->second;
}

// A currency without a case here leaves the cost at its defaults.
Cost Cost::Of(pd::CurrencyType currency, int32_t amount) {
    Cost c;
    switch (currency) {
        case pd::Coin:
            c.coins = amount;
            break;
        case pd::Dollar:
            c.dollars = amount;
            break;
        case pd::Diamond:
            c.diamonds = amount;
            break;
        case pd::RewardAdView:
            c.adViews = amount;
            break;
        default:
            break;
    }
    return c;
}

const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Done:
            return "done";
        case Outcome::TooPoor:
            return "too poor";
        case Outcome::AlreadyOwned:
            return "already owned";
        case Outcome::NoSuchWeapon:
            return "no such weapon";
        case Outcome::Locked:
            return "locked";
    }
    return "?";
}

// Unknown weapons are refused before ownership and balances are looked at, so Buy can rely on each
// granted weapon having a design.
Outcome Purchase::Check(const Cost& cost, const Grant& grant) {
    tarnix::Player& p = tarnix::Player::instance();
    // A grant without weapons counts as new from the start, so that buying only currency or
    // fragments is not refused as already owned.
    bool anyNew = grant.weapons.empty();
    for (int32_t id : grant.weapons) {
        if (!WeaponDesign(id)) return Outcome::NoSuchWeapon;
        if (!p.IsWeaponOwn(id)) anyNew = true;
    }
    // A negative equip means that the weapon in hand does not change.
    if (grant.equip >= 0 && !WeaponDesign(grant.equip)) return Outcome::NoSuchWeapon;
    for (int32_t id : grant.inStock)
        if (!WeaponDesign(id)) return Outcome::NoSuchWeapon;
    // A paid grant needs at least one weapon the player lacks: owning one of two passes, owning
    // both is refused. A free grant passes either way, which lets an owned weapon be equipped
    // through it.
    if (!cost.free() && !anyNew) return Outcome::AlreadyOwned;
    // A balance equal to the cost is enough.
    if (p.dollars() < cost.dollars || p.diamonds() < cost.diamonds || p.rewardAdViews() < cost.adViews ||
        p.Keys() < cost.keys || p.coins() < cost.coins)
        return Outcome::TooPoor;
    return Outcome::Done;
}

// Either the whole exchange is applied or, on any outcome but Done, nothing is changed.
Outcome Purchase::Buy(const Cost& cost, const Grant& grant, const std::string& reason) {
    Outcome o = Check(cost, grant);
    if (o != Outcome::Done) return o;
    tarnix::Player& p = tarnix::Player::instance();
    pd::PlayerInfo& info = p.mutableInfo();
    // The balances are copied before they change, since the reports after the save compare old
    // with new.
    const int32_t dollars = info.dollars(), diamonds = info.diamonds(), views = info.rewardadviews();

    // A grant past the largest balance saturates there: the player keeps the most a balance holds.
    auto after = [](int32_t balance, int32_t taken, int32_t gain) {
        // The sum is made in 64 bits before it is limited: 2,000,000,000 plus 500,000,000 would
        // overflow an int32_t, whose largest value is 2,147,483,647.
        return tarnix::Player::Saturated(int64_t{balance} - taken + gain);
    };
    info.set_dollars(after(dollars, cost.dollars, grant.dollars));
    info.set_diamonds(after(diamonds, cost.diamonds, grant.diamonds));
    // Ad views are a threshold, not a payment: Check requires the number, but 0 is taken here.
    info.set_rewardadviews(after(views, 0, grant.adViews));
    info.set_keys(after(info.keys(), cost.keys, grant.keys));
    Cfg().coins = Cfg().coins - cost.coins + grant.coins;
    std::vector<int32_t> got;
    // Weapons already owned are passed over, and got keeps the new ones so that only these are
    // reported.
    for (int32_t id : grant.weapons) {
        if (p.IsWeaponOwn(id)) continue;
        p.MarkWeaponOwn(id);
        got.push_back(id);
    }
    auto& fragments = *info.mutable_weaponfragments();
    // The map creates a zero entry for a weapon without fragments, so a first grant of 5 ends at
    // 5.
    for (auto [id, n] : grant.fragments) fragments[id] = after(fragments[id], 0, n);
    // Only an inactive weapon moves to InStock; one in another state keeps it, so listing an id
    // twice does no harm.
    for (int32_t id : grant.inStock)
        if (WeaponDesign(id) && p.IsWeaponInactive(id)) (*info.mutable_weapons())[id] = pd::InStock;
    for (auto [order, row] : grant.properties) SetProperty(order, row);
    if (grant.equip >= 0) Cfg().weaponInUse = grant.equip;
    if (grant.lineState >= 0) Cfg().weaponState = static_cast<morlen::WeaponStateKP>(grant.lineState);

    // The hook runs when all changes are in memory but not yet saved.
    if (const auto& seam = EconomyHooks::Get().beforePurchaseSave) seam();
    p.SaveInfo();

    Report(pd::Dollar, dollars, info.dollars(), reason);
    Report(pd::Diamond, diamonds, info.diamonds(), reason);
    Report(pd::RewardAdView, views, info.rewardadviews(), reason);
    for (int32_t id : got) {
        const pd::Weapon* w = WeaponDesign(id);
        tarnix::Analytics::Get().LogItemGet("weapon", w->name(), reason, 1);
        // A free grant is logged as an item gained but not as a shop trade.
        if (!cost.free()) {
            pd::CurrencyType type = cost.dollars    ? pd::Dollar
                                    : cost.diamonds ? pd::Diamond
                                    : cost.adViews  ? pd::RewardAdView
                                                    : pd::Coin;
            long long amount = cost.dollars ? cost.dollars : cost.diamonds ? cost.diamonds : cost.adViews;
            tarnix::Analytics::Get().LogShopTrade("Weapon Store", "weapon", w->name(), 1,
                                                  pd::CurrencyType_Name(type), amount);
        }
    }
    return Outcome::Done;
}

// Tests in a fixed order: unknown, free but owned, locked, and last the common check. A locked
// weapon is therefore reported as Locked even if the player is also too poor.
Outcome Purchase::CheckWeapon(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return Outcome::NoSuchWeapon;
    Grant g;
    g.weapons = {weaponId};
    Cost c = Cost::Of(w->currentcytype(), w->price());
    // A free weapon is still sold only once.
    if (c.free() && tarnix::Player::instance().IsWeaponOwn(weaponId)) return Outcome::AlreadyOwned;
    // The shop sells a weapon once it is unlocked; a locked one is not for sale at any balance.
    if (WeaponStateOf(weaponId) == pd::Inactive) return Outcome::Locked;
    return Check(c, g);
}

Outcome Purchase::BuyWeapon(int32_t weaponId, const std::string& reason) {
    // Buy does not know the rule about locked weapons, so it has to be tested here first.
    Outcome o = CheckWeapon(weaponId);
    if (o != Outcome::Done) return o;
    const pd::Weapon* w = WeaponDesign(weaponId);
    Grant g;
    g.weapons = {weaponId};
    return Buy(Cost::Of(w->currentcytype(), w->price()), g, reason);
}

}  // namespace economy
