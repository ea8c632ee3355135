/*
 * One offline-income row, a time range with its multiple, built from a sheet row or directly from
 * numbers.
 */
#pragma once

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct OfflineIncomeData {
    int id = 0;
    float minTime = 0, maxTime = 0, multiple = 0;
    explicit OfflineIncomeData(const SheetRow& row, int index = 0);
    OfflineIncomeData(int i, float mn, float mx, float mul)
        : id(i), minTime(mn), maxTime(mx), multiple(mul) {}
};

}  // namespace CompoundInterface
