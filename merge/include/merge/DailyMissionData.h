/*
 * One daily mission's row of the sheet, its fields zero or empty until the constructor reads the
 * cells.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct DailyMissionData {
    int id = 0;
    std::string taskDesc;
    int unlockLevel = 0, award = 0, diamond = 0;
    explicit DailyMissionData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
