/*
 * Decides how each gun row in the store is sold and what it costs, and carries out the sale.
 * StoreRowPrice picks the kind of price from the highest gun level and the quick-buy table;
 * BuyStoreGun takes that kind, checks the board, collects the payment and passes the gun on
 * through GrantStoreGun. Row indexes start at 0, and gun levels are the index plus 1.
 */
#include "merge/StorePrice.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "data/SaveDataCom.h"
#include "frame/ComEventCenter.h"
#include "merge/Bow.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/QuickBuyData.h"
#include "merge/QuickBuyPool.h"
#include "merge/SpacesManager.h"
#include "screens/Panels.h"

using namespace merge::ui;

namespace CompoundInterface {

namespace {
// Null when the controller or pool is missing or the index is out of range, which the callers turn
// into a zero price or a refused sale.
const Bow* BowAt(int index) {
    ComposeGameController* c = Controller();
    if (!c || !c->bowsPool || index < 0 || index >= static_cast<int>(c->bowsPool->allBows.size()))
        return nullptr;
    return &c->bowsPool->allBows[static_cast<std::size_t>(index)];
}
bool BoardHasRoom() {
    ComposeGameController* c = Controller();
    return c && c->spacesManager && !c->spacesManager->GetUnoccupied().empty();
}
}  // namespace

StorePrice StoreRowPrice(int index, int maxGunLevel, const QuickBuyPool* pool) {
    if (maxGunLevel < 6) return index == 0 ? StorePrice::Coins : StorePrice::Locked;
    if (!pool || pool->quickBuyPools.empty()) return StorePrice::Locked;
    const int row = std::clamp(maxGunLevel - 1, 0, static_cast<int>(pool->quickBuyPools.size()) - 1);
    const QuickBuyData& q = pool->quickBuyPools[static_cast<std::size_t>(row)];
    const int level = index + 1;
    // Later tests override earlier ones. With diamondBuy {6, 5}, coinsBuy {4} and AdGift 4, level
    // 3 costs coins, 4 an ad, 5 diamonds, and 7 is locked. The first entry of each list acts as
    // its upper limit.
    StorePrice p = StorePrice::None;
    if (std::find(q.diamondBuy.begin(), q.diamondBuy.end(), level) != q.diamondBuy.end())
        p = StorePrice::Diamond;
    if (!q.coinsBuy.empty() && level <= q.coinsBuy[0])
        p = level == q.AdGift ? StorePrice::Ad : StorePrice::Coins;
    if (q.diamondBuy.empty() || level > q.diamondBuy[0]) p = StorePrice::Locked;
    return p;
}

double StoreCoinPrice(int index) {
    const Bow* b = BowAt(index);
    if (!b) return 0;
    std::vector<double> bei = SaveDataCom::Instance().BeiList().value_or(std::vector<double>{});
    // A gun without a stored multiplier counts as 1. A base price of 100 with multiplier 1.5 and
    // discount 0.5 gives 75.
    double m = index < static_cast<int>(bei.size()) ? bei[static_cast<std::size_t>(index)] : 1.0;
    ComposeGameController* c = Controller();
    return ComposeGameController::GetDouble(b->planePrice) * m * static_cast<double>(c ? c->Discount : 1.0f);
}

void GrantStoreGun(int index) {
    // The true and false broadcasts enclose AddItem, so the order matters.
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, true);
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, index,
                              static_cast<int>(BowsManager::PackageType::BoxMoodAdd));
    ComEventCenter::Broadcast(ComEventTypeEnum::OnClickToAddWeapon, false);
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshBuyGun);
}

bool BuyStoreGun(int index, StorePrice price) {
    const Bow* b = BowAt(index);
    // A full board refuses the sale before anything is paid.
    if (!b || !BoardHasRoom()) return false;
    SaveDataCom& s = SaveDataCom::Instance();
    {
        SaveDataCom::Batch batch;
        if (price == StorePrice::Coins) {
            const double p = StoreCoinPrice(index);
            if (!Pays({.coins = p}, {}, "merge store gun")) return false;
            std::vector<double> bei = s.BeiList().value_or(std::vector<double>{});
            if (index < static_cast<int>(bei.size())) {
                // Applied after the payment, so this sale uses the old multiplier and the next one
                // the new.
                bei[static_cast<std::size_t>(index)] *= b->planePriceCoefficient;
                s.SetBeiList(bei);
                s.Save();
            }
            screens::Trace(fmt::format("merge: store sold level {} for {} coins, balance {}", index + 1, p,
                                       s.CoinsNum()));
        } else if (price == StorePrice::Diamond) {
            if (!Pays({.diamonds = b->diamondPrice}, {}, "merge store gun")) return false;
            screens::Trace(fmt::format("merge: store sold level {} for {} diamonds, balance {}", index + 1,
                                       b->diamondPrice, s.DiamondNum()));
        } else {
            return false;
        }
    }
    Sound(AudioType::StoreBuy);
    GrantStoreGun(index);
    return true;
}

}  // namespace CompoundInterface
