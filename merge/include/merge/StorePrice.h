#pragma once

#include "merge/QuickBuyPool.h"

namespace CompoundInterface {

// What a gun row of the store offers.
enum class StorePrice { None, Coins, Diamond, Ad, Locked };
// The offer of the row of `index` (gun level index + 1) at the highest gun level reached: below level 6 only
// the first row, for coins; from 6 on the quick-buy row of that level decides, and rows above its first
// diamond level are locked.
StorePrice StoreRowPrice(int index, int maxGunLevel, const QuickBuyPool* pool);
// The coin price of a row: the table price, the level's purchase multiplier and the card discount.
double StoreCoinPrice(int index);
// Pays for the gun of a row and hands it to the board; false (nothing paid, nothing sent) when the balance
// is short or the board has no free space. Ad rows are granted by `GrantStoreGun`.
bool BuyStoreGun(int index, StorePrice price);
void GrantStoreGun(int index);

}  // namespace CompoundInterface
