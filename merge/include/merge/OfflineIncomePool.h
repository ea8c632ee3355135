/*
 * Holds the offline-income table, filled in one pass from a sheet page or left empty by the
 * default constructor.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/OfflineIncomeData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class OfflineIncomePool : public engine::Object {
  public:
    std::vector<OfflineIncomeData> offlineIncomeDatas;
    OfflineIncomePool() = default;
    explicit OfflineIncomePool(const SheetPage& p) : offlineIncomeDatas(ReadRows<OfflineIncomeData>(p)) {}
};

}  // namespace CompoundInterface
