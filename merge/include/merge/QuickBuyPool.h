/*
 * Holds the quick-buy rows that StoreRowPrice takes to choose a store offer; a default-built pool
 * has no rows.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/QuickBuyData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class QuickBuyPool : public engine::Object {
  public:
    std::vector<QuickBuyData> quickBuyPools;
    QuickBuyPool() = default;
    explicit QuickBuyPool(const SheetPage& p) : quickBuyPools(ReadRows<QuickBuyData>(p)) {}
};

}  // namespace CompoundInterface
