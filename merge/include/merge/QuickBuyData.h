/*
 * One quick-buy row for a level, with separate integer lists for diamond and coin buying.
 */
#pragma once

#include <vector>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct QuickBuyData {
    int level = 0;
    std::vector<int> diamondBuy, coinsBuy;
    int AdGift = 0;
    explicit QuickBuyData(const SheetRow& row, int index = 0);
    QuickBuyData() = default;
};

}  // namespace CompoundInterface
