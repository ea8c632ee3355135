/*
 * One time-item row: an id, an item text and a diamond amount.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct TimeItemData {
    int id = 0;
    std::string item;
    int diamond = 0;
    explicit TimeItemData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
