/*
 * Builds a list of lucky draw prizes and pays such a list out. Draw gives weapon fragments first
 * and fills the places left with dollars; nothing reaches the player's record until Pay turns the
 * list into one Grant. Because of that gap, both methods add up prizes for the same weapon
 * themselves.
 */
#include "economy/Prizes.h"

#include <algorithm>
#include <map>

#include "ProxyView.h"
#include "data/DataService.h"
#include "data/LevelRows.h"
#include "data/Player.h"
#include "economy/Purchase.h"
#include "economy/WeaponRules.h"
#include "frame/util/random/WeightNum.h"
#include "game/GameRandom.h"

namespace economy {

namespace pd = tarnix::data;
using namespace proxy_view;

namespace {
tarnix::Player& P() {
    return tarnix::Player::instance();
}
}  // namespace

namespace prizes {

float LuckyDrawDollars() {
    auto design = tarnix::DataService::instance()->gamePredata();
    const auto& levels = design->levels();
    auto it = levels.find(Proxy().maxlevel);
    // An unknown level gives 0, which makes the dollar prizes 0 as well.
    if (it == levels.end()) return 0;
    return static_cast<float>(tarnix::LevelRows::AllStarCoins(it->second));
}

std::vector<RewardItemData> Draw(const std::vector<int>& counts, const std::vector<int>& ranges, int places) {
    std::vector<const pd::Weapon*> candidates = LuckyDrawList();
    std::vector<RewardItemData> out;
    // One round per count, but no more than there are candidates; ranges needs at least as many
    // entries as there are rounds.
    const int n = std::min<int>(static_cast<int>(candidates.size()), static_cast<int>(counts.size()));
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const int m = std::min(ranges[static_cast<std::size_t>(i)], static_cast<int>(candidates.size())) - 1;
        const int index = m == 0 ? 0 : GameRandom::Get().Range(0, m);
        const pd::Weapon& w = *candidates[static_cast<std::size_t>(index)];
        // Fragments given earlier in this draw are not yet in the player's record, so they are
        // subtracted too. A weapon needing 50, with 20 held and 10 drawn, still needs 20.
        int32_t given = 0;
        for (const RewardItemData& d : out)
            if (d.Type == RewardItemType::WeaponFagments && d.Id == w.id()) given += d.Count;
        const int32_t need = std::max(0, w.rewardfragmentcount() - P().GetFragmentCounts(w.id()) - given);
        int32_t c = counts[static_cast<std::size_t>(i)];
        if (c >= need) {
            // The weapon is now complete, so it leaves the list and the prize is trimmed: a count
            // of 25 against a need of 20 gives 20. The list holds pointers, so w stays valid after
            // the erase.
            candidates.erase(candidates.begin() + index);
            c = need;
        }
        RewardItemData d;
        d.Init(RewardItemType::WeaponFagments, c, w.id());
        out.push_back(d);
    }
    WeightNum pick;
    pick.InitData(DollarNum, DollarWei);
    // Adding the place to the id keeps the dollar prizes of one draw apart.
    for (int place = static_cast<int>(out.size()); place < places; ++place) {
        RewardItemData d;
        d.Init(RewardItemType::Dollars,
               static_cast<int32_t>(LuckyDrawDollars() *
                                    pick.GetDataFor(GameRandom::Get().Range(1.0f, pick.Total))),
               1000 + place);
        out.push_back(d);
    }
    return out;
}

void Pay(const std::vector<RewardItemData>& items, std::vector<int32_t>& completed) {
    Grant g;
    std::map<int32_t, int32_t> totals;
    for (const RewardItemData& d : items) {
        if (d.Type == RewardItemType::Dollars) g.dollars += d.Count;
        if (d.Type != RewardItemType::WeaponFagments) continue;
        g.fragments[d.Id] += d.Count;
        const pd::Weapon* w = WeaponDesign(d.Id);
        // Fragments of an unknown weapon are still granted; only the check for completion is
        // skipped.
        if (!w) continue;
        // The held count is read once per weapon and then added to. With 80 held of 100, two
        // prizes of 10 give 90 and then 100, and the second puts the weapon in stock.
        if (!totals.contains(d.Id)) totals[d.Id] = P().GetFragmentCounts(d.Id);
        totals[d.Id] += d.Count;
        if (totals[d.Id] >= w->maxfragmentcount()) {
            g.inStock.push_back(d.Id);
            if (std::find(completed.begin(), completed.end(), d.Id) == completed.end())
                completed.push_back(d.Id);
        }
    }
    Purchase::Give(g, Purchase::ForRewardedAd);
}

}  // namespace prizes

}  // namespace economy
