/*
 * One sign-in row, pairing a day value with its diamond reward.
 */
#pragma once

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct SignInData {
    int checkdays = 0, rewarddiamond = 0;
    explicit SignInData(const SheetRow& row, int index = 0);
};

}  // namespace CompoundInterface
