/*
 * Reads one quick buy row, whose two price columns hold lists split at '/', so "5/10" gives 5 and
 * 10.
 */
#include "merge/QuickBuyData.h"

#include "merge/RowReader.h"

namespace CompoundInterface {

QuickBuyData::QuickBuyData(const SheetRow& row, int index) {
    RowReader r(row, "快捷买车", index);
    level = r.Int("gun_level");
    diamondBuy = r.Ints("diamond_buy", '/');
    coinsBuy = r.Ints("coin_buy", '/');
    AdGift = r.Int("AD_gift");
}

}  // namespace CompoundInterface
