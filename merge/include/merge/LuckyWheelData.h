/*
 * One prize row of the lucky wheel; the index defaults to 0 for a row built alone.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct LuckyWheelData {
    int id = 0;
    std::string prize;
    int probability = 0;
    explicit LuckyWheelData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
