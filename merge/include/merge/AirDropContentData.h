/*
 * Holds one row of air-drop content, with its weight and two times, built from a sheet row.
 */
#pragma once

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct AirDropContentData {
    int playerlevel = 0;
    float randomweight = 0;
    int incomeTime = 0, cooldownTime = 0;
    explicit AirDropContentData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
