/*
 * Turns a sheet page into the list of daily missions at construction, the row of index i landing
 * at position i.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/DailyMissionData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class DailyMissionPool : public engine::Object {
  public:
    std::vector<DailyMissionData> dailyMissionDatas;
    explicit DailyMissionPool(const SheetPage& p) : dailyMissionDatas(ReadRows<DailyMissionData>(p)) {}
};

}  // namespace CompoundInterface
