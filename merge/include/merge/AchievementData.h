/*
 * Holds one achievement row; without a default constructor, a new record has to come from a sheet
 * row.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct AchievementData {
    int id = 0;
    std::string efforDesc;
    int unlockLevel = 0, diamond = 0;
    std::string name;
    int getNum = 0, starNum = 0;
    explicit AchievementData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
