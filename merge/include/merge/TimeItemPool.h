/*
 * Reads a sheet page's rows into TimeItemData records once, at construction, and holds them in row
 * order.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/SheetPage.h"
#include "merge/TimeItemData.h"

namespace CompoundInterface {

class TimeItemPool : public engine::Object {
  public:
    std::vector<TimeItemData> timeItemDatas;
    explicit TimeItemPool(const SheetPage& p) : timeItemDatas(ReadRows<TimeItemData>(p)) {}
};

}  // namespace CompoundInterface
