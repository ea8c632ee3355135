/*
 * Holds the guns in sheet order, which matters because UnlockPanel reads level L at index L - 1.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/Bow.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class BowsPool : public engine::Object {
  public:
    std::vector<Bow> allBows;
    BowsPool() = default;
    explicit BowsPool(const SheetPage& p) : allBows(ReadRows<Bow>(p)) {}
};

}  // namespace CompoundInterface
