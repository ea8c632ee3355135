/*
 * Moves coins and diamonds in the saved balances. Buy asks Check first, so a price above either
 * balance changes nothing; otherwise it writes the new balances and then tells listeners which
 * currency moved.
 */
#include "merge/MergeWallet.h"

#include <limits>

#include "data/SaveDataCom.h"
#include "frame/ComEventCenter.h"

namespace merge {

economy::Outcome MergeWallet::Check(const Money& price) {
    SaveDataCom& s = SaveDataCom::Instance();
    if (s.CoinsNum() < price.coins || s.DiamondNum() < price.diamonds) return economy::Outcome::TooPoor;
    return economy::Outcome::Done;
}

// The gain does not help to pay: with 50 coins, a price of 100 and a gain of 200 is TooPoor.
economy::Outcome MergeWallet::Buy(const Money& price, const Money& gain, const std::string& /*reason*/) {
    economy::Outcome o = Check(price);
    if (o != economy::Outcome::Done) return o;
    SaveDataCom& s = SaveDataCom::Instance();
    SaveDataCom::Batch once;
    const double coins = s.CoinsNum() - price.coins + gain.coins;
    // A gain past the largest diamond count stops there instead of wrapping to a debt.
    const int64_t diamonds = int64_t{s.DiamondNum()} - price.diamonds + gain.diamonds;
    const int64_t top = std::numeric_limits<int32_t>::max();
    const bool coinsMoved = price.coins != 0 || gain.coins != 0;
    const bool diamondsMoved = price.diamonds != 0 || gain.diamonds != 0;
    // Both balances are set before the first broadcast, so a listener reads the final amounts.
    if (coinsMoved) s.SetCoinsNum(coins);
    if (diamondsMoved) s.SetDiamondNum(static_cast<int32_t>(diamonds > top ? top : diamonds));
    if (coinsMoved) ComEventCenter::Broadcast(ComEventTypeEnum::FreshCoins);
    if (diamondsMoved) ComEventCenter::Broadcast(ComEventTypeEnum::FreshDiamond);
    return economy::Outcome::Done;
}

}  // namespace merge
