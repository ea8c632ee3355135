/*
 * Holds one buff card; the price is text and needs parsing before any arithmetic.
 */
#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct BuffCard {
    int id = 0;
    std::string name, description, costType, price;
    int card1 = 0;
    float discount = 0;  // percent, not scaled
    explicit BuffCard(const SheetRow& row, int index = 0);
    BuffCard() = default;
};

}  // namespace CompoundInterface
