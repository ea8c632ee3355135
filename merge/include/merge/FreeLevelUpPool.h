/*
 * Builds the free level-up rows from a sheet page in index order; a pool made without a page is
 * empty, so check before indexing.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/FreeLevelUpData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class FreeLevelUpPool : public engine::Object {
  public:
    std::vector<FreeLevelUpData> freeLevelUpDatas;
    FreeLevelUpPool() = default;
    explicit FreeLevelUpPool(const SheetPage& p) : freeLevelUpDatas(ReadRows<FreeLevelUpData>(p)) {}
};

}  // namespace CompoundInterface
