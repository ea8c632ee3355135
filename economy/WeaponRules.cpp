/*
 * Works out what a weapon offers the player right now: its stat bars, its action in the shop, its
 * look in the backpack, the suggested buy and the rewards for watched ads. The functions keep no
 * state of their own and read the design table, the Player, PlayerPrefs and UIManager afresh on
 * every call. For the daily ad, DayAdWeapon names the weapon, DayAdFragments sizes the reward, and
 * CreditDayAd grants it and closes the day. Ids are sorted before use because a protobuf map has
 * no fixed order.
 */
#include "economy/WeaponRules.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "data/DataService.h"
#include "data/Player.h"
#include "data/SaveManager.h"
#include "economy/KPAdManager.h"
#include "economy/Purchase.h"
#include "engine/PlayerPrefs.h"
#include "screens/UIManager.h"

namespace economy {

namespace pd = tarnix::data;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
int RoundEven(float v) {
    return static_cast<int>(std::nearbyint(v));  // the default rounding mode rounds halves to even
}
bool IsAdPrice(int32_t id) {
    return screens::UIManager::HasAdRewardPrice(id);
}
}  // namespace

namespace bars {
// s is a divisor and must be above zero; a smaller s gives a higher bar. For s = 2: 2.5 / 2 - 1 =
// 0.25, over 0.12 is 2.08, plus 1 is 3.08, floored to 3.
int PrepareSpeed(float s) {
    return static_cast<int>(std::floor((2.5f / s - 1.0f) / 0.12f + 1.0f));
}
// Integer division drops the remainder: 495 gives 63 / 64 = 0, and 560 gives 128 / 64 = 2.
int BulletSpeed(int32_t v) {
    return (v - 432) / 64;
}
int ScopeFov(int32_t f) {
    return RoundEven((static_cast<float>(f) / 100.0f + 0.15f) / 0.14f);
}
// For c = 30: 31.3 / 1.35 = 23.19, less 1 is 22.19, rounded to 22.
int CartridgeCapacity(int32_t c) {
    return RoundEven((static_cast<float>(c) + 1.3f) / 1.35f - 1.0f);
}
int AttackRange(int32_t r) {
    return RoundEven((static_cast<float>(r) + 1.3f) / 1.35f - 1.0f);
}
}  // namespace bars

const char* ShopActionName(ShopAction a) {
    // Indexed by the enum's value without a range check, so the order must follow ShopAction and a
    // new action needs a name here.
    static const char* names[] = {"equipped", "equip",     "ad reward", "purchase", "unlock, then purchase",
                                  "locked",   "stay tuned"};
    return names[static_cast<int>(a)];
}

// The order of the tests matters: a weapon in use is Equipped whatever its state, and an ad reward
// weapon is settled before the switch, so it never shows a price or a lock. An unknown id returns
// the default area.
ShopActionArea ShopActionFor(int32_t weaponId) {
    ShopActionArea area;
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return area;
    if (P().IsWeaponInUse(weaponId)) return {ShopAction::Equipped, false};
    pd::WeaponState s = WeaponStateOf(weaponId);
    if (screens::UIManager::IsAdRewardWeapon(weaponId))
        return {s == pd::Own ? ShopAction::Equip : ShopAction::AdRewardGet, false};
    switch (s) {
        case pd::Own:
            return {ShopAction::Equip, false};
        case pd::InStock: {
            bool countDown = screens::UIManager::IsAdCountDown && w->currentcytype() == pd::RewardAdView;
            // A stored -1 under the weapon's name means the unlock has not been shown yet; the
            // shop panel overwrites it with 1, and from then on the answer is Purchase.
            bool justUnlocked =
                engine::PlayerPrefs::HasKey(w->name()) && engine::PlayerPrefs::GetInt(w->name()) == -1;
            return {justUnlocked ? ShopAction::UnlockThenPurchase : ShopAction::Purchase, countDown};
        }
        default:
            // Level 399 still shows a lock with its level, while 400 and above shows "stay tuned".
            return {w->unlocklevel() < 400 ? ShopAction::Locked : ShopAction::StayTuned, false};
    }
}

// Picks the dearest weapon the player can pay for in full, and any affordable diamond weapon beats
// all the dollar ones. With 500 dollars and 20 diamonds, a 15-diamond weapon wins over a
// 400-dollar one. Returns -1 when nothing fits.
int32_t SuggestedWeapon(const std::vector<int32_t>& shown) {
    struct Candidate {
        int32_t id, price;
    };
    std::vector<Candidate> dollar, diamond;
    const int32_t d = P().dollars(), m = P().diamonds();
    std::vector<int32_t> ids;
    auto design = tarnix::DataService::instance()->gamePredata();
    for (const auto& [id, w] : design->weapons()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());  // the fixed order of the weapon table
    for (int32_t id : ids) {
        const pd::Weapon& w = *WeaponDesign(id);
        if (std::find(shown.begin(), shown.end(), id) != shown.end()) continue;
        if (screens::UIManager::IsAdRewardWeapon(id) || WeaponStateOf(id) != pd::InStock) continue;
        if (w.currentcytype() == pd::Dollar && w.price() <= d) dollar.push_back({id, w.price()});
        if (w.currentcytype() == pd::Diamond && w.price() <= m) diamond.push_back({id, w.price()});
    }
    auto byPrice = [](const Candidate& a, const Candidate& b) { return a.price > b.price; };
    // The sort is stable, so among equal prices the lowest id stays in front.
    std::stable_sort(dollar.begin(), dollar.end(), byPrice);
    std::stable_sort(diamond.begin(), diamond.end(), byPrice);
    if (!diamond.empty()) return diamond.front().id;
    if (!dollar.empty()) return dollar.front().id;
    return -1;
}

namespace {
// Zero or negative once the player holds enough fragments, so callers compare with <= 0 or clamp.
int32_t Missing(const pd::Weapon& w) {
    return w.rewardfragmentcount() - P().GetFragmentCounts(w.id());
}
}  // namespace

// Common, still inactive weapons that lack fragments, by ordernum and then by id. The entries are
// the pointers WeaponDesign returned, not copies.
std::vector<const pd::Weapon*> LuckyDrawList() {
    std::vector<const pd::Weapon*> out;
    std::vector<int32_t> ids;
    auto design = tarnix::DataService::instance()->gamePredata();
    for (const auto& [id, w] : design->weapons()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) {
        const pd::Weapon& w = *WeaponDesign(id);
        if (!w.iscommon() || !P().IsWeaponInactive(id) || w.rewardfragmentcount() <= 0 || Missing(w) <= 0 ||
            screens::UIManager::IsAdRewardWeapon(id))
            continue;
        out.push_back(&w);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const pd::Weapon* a, const pd::Weapon* b) { return a->ordernum() < b->ordernum(); });
    return out;
}

namespace {
// draw gets the count and should return an index below it; the clamp keeps other results in range,
// so 3 from a list of 3 picks the last entry.
int32_t Pick(const std::vector<const pd::Weapon*>& from, const std::function<int(int)>& draw) {
    if (from.empty()) return -1;
    int i = draw(static_cast<int>(from.size()));
    return from[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(from.size()) - 1))]->id();
}
}  // namespace

// For up to 3 views, weapons missing more than 30 fragments come first, if there are any.
// Otherwise the draw skips those missing 10 to 30, for which DayAdFragments would give 0.
int32_t RandomAdWeapon(int32_t views, const std::function<int(int)>& draw) {
    std::vector<const pd::Weapon*> candidates = LuckyDrawList();
    if (candidates.empty()) return -1;
    if (views <= 3) {
        std::vector<const pd::Weapon*> many;
        for (auto* w : candidates)
            if (Missing(*w) > 30) many.push_back(w);
        if (!many.empty()) return Pick(many, draw);
    }
    std::vector<const pd::Weapon*> fit;
    for (auto* w : candidates)
        if (Missing(*w) < 10 || Missing(*w) > 30) fit.push_back(w);
    return Pick(fit, draw);
}

// Returns -1 from the tenth counted view on, or when today's reward has already been credited.
int32_t DayAdWeapon(const std::function<int(int)>& draw) {
    const int32_t n = P().WatchedAdCount();
    const std::string today = morlen::KPAdManager::TodayText();
    if (n > 9 || engine::PlayerPrefs::GetString(DAY_WEAPON_AD) == today) return -1;
    // The day's stored weapon is offered again while it lacks fragments, so repeated calls do not
    // draw anew; once it is full, another is drawn and stored.
    if (P().IsRandomComplete(today)) {
        int32_t id = P().GetDayAdsWeapon(today);
        const pd::Weapon* w = WeaponDesign(id);
        if (w && P().GetFragmentCounts(id) < w->rewardfragmentcount()) return id;
    }
    int32_t id = RandomAdWeapon(n, draw);
    if (id != -1) P().SetDayAdWeapon(today, id);
    return id;
}

// Missing 45 gives 10, missing 7 gives those 7, and missing 20 gives 0. A small remainder is paid
// exactly, so the grant never overshoots.
int32_t DayAdFragments(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return 0;
    int32_t missing = Missing(*w);
    if (missing > 30) return 10;
    if (missing <= 9) return std::max(missing, 0);
    return 0;
}

Outcome CreditDayAd(int32_t weaponId) {
    Grant g;
    // Worked out before Give, because the grant changes the fragment count it is derived from.
    int32_t n = DayAdFragments(weaponId);
    if (n > 0) g.fragments[weaponId] = n;
    P().mutableInfo().set_watchedadcount(P().WatchedAdCount() + 1);
    Outcome o = Purchase::Give(g, Purchase::ForRewardedAd);
    // This date is what makes DayAdWeapon return -1 for the rest of the day.
    engine::PlayerPrefs::SetString(DAY_WEAPON_AD, morlen::KPAdManager::TodayText());
    return o;
}

const char* CellLookName(CellLook l) {
    static const char* names[] = {"equipped", "got", "ad price, not got", "complete", "collecting", "error"};
    return names[static_cast<int>(l)];
}

// Not a pure query: an inactive weapon whose fragments are complete is moved into stock on the
// way.
CellLook BackpackCellLook(int32_t weaponId) {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return CellLook::Error;
    // The second round reads the state again after SetWeaponInStock: 50 of 50 fragments goes from
    // Inactive to InStock and returns Complete. Two rounds are the limit, so a state that does not
    // change cannot loop forever.
    for (int again = 0; again < 2; ++again) {
        pd::WeaponState s = WeaponStateOf(weaponId);
        if (IsAdPrice(weaponId)) {
            if (s != pd::Own) return CellLook::AdPriceNotGot;
            return P().IsWeaponInUse(weaponId) ? CellLook::Equipped : CellLook::Got;
        }
        switch (s) {
            case pd::Own:
                return P().IsWeaponInUse(weaponId) ? CellLook::Equipped : CellLook::Got;
            case pd::InStock:
                return CellLook::Complete;
            case pd::Inactive:
                if (P().GetFragmentCounts(weaponId) < w->maxfragmentcount()) return CellLook::Collecting;
                P().SetWeaponInStock(weaponId);
                break;
            default:
                return CellLook::Error;
        }
    }
    return WeaponStateOf(weaponId) == pd::InStock ? CellLook::Complete : CellLook::Error;
}

// Moves one attribute to the next row of its chain, at the price held in the current row. An ad
// leaves the cost at its default.
Outcome UpgradeAttribute(pd::PropertyOrder order, bool byAd) {
    const int32_t id = P().GetWeaponProperty(order);
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& rows = design->weaponpropertiesdatas();
    auto it = rows.find(id);
    // AlreadyOwned also stands for "nothing further to buy": no current row, or a row without a
    // successor.
    if (id <= 0 || it == rows.end() || it->second.nextproid() <= 0) return Outcome::AlreadyOwned;
    Cost cost;
    if (!byAd) cost.coins = it->second.costgold();
    Grant g;
    g.properties = {{order, it->second.nextproid()}};
    Outcome o = Purchase::Buy(cost, g, byAd ? Purchase::ForRewardedAd : "Upgrade Weapon");
    // The ad is used up and counted only when the upgrade went through.
    if (o == Outcome::Done && byAd) {
        screens::UIManager::upgradeAdEnable = false;
        morlen::KPAdManager::Instance()->CountUpgradeAd();
    }
    return o;
}

Outcome CollectDailyGold() {
    morlen::KPAdManager& m = *morlen::KPAdManager::Instance();
    // The reset must come before the count is read, or an earlier day's count would choose today's
    // amount.
    if (!m.IsToday()) morlen::SaveManager::Instance()->globalConfig.todayCount = 0;
    const int32_t n = morlen::SaveManager::Instance()->globalConfig.todayCount;
    Outcome o =
        Purchase::Give(Grant{.coins = static_cast<double>(m.GetDailyGold(n))}, Purchase::ForRewardedAd);
    m.CountDailyGoldAd();
    return o;
}

}  // namespace economy
