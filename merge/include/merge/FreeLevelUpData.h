/*
 * One row of the free level-up table; built without a row, its levels and chance are zero.
 */
#pragma once

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct FreeLevelUpData {
    int minuslevel = 0;
    float levelupchance = 0;
    int pluslevel = 0;
    explicit FreeLevelUpData(const SheetRow& row, int index = 0);
    FreeLevelUpData() = default;
};

}  // namespace CompoundInterface
