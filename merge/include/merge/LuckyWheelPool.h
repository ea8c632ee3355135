/*
 * Reads the wheel's prize rows from a sheet page in index order; with no default constructor, a
 * pool cannot be made without a page.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/LuckyWheelData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class LuckyWheelPool : public engine::Object {
  public:
    std::vector<LuckyWheelData> luckyWheelDatas;
    explicit LuckyWheelPool(const SheetPage& p) : luckyWheelDatas(ReadRows<LuckyWheelData>(p)) {}
};

}  // namespace CompoundInterface
