/*
 * One speed-time row: a time range with a diamond price, free time and multiplier.
 */
#pragma once

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct SpeedTimeData {
    float minTime = 0, maxTime = 0;
    int diamondPrice = 0;
    float freeTime = 0, mulitiple = 0;
    explicit SpeedTimeData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
