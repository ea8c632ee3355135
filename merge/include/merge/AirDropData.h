/*
 * Holds two levels and the weight used to draw between them; FreeGiftData is an alias, so both
 * names are one type.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct AirDropData {
    int level = 0, randomLevel1 = 0;
    float randomWeight = 0;
    int randomLevel2 = 0;
    AirDropData(const SheetRow& row, int index, const std::string& page);
    AirDropData() = default;
};
using FreeGiftData = AirDropData;

}  // namespace CompoundInterface
