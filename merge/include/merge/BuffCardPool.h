/*
 * Holds the buff cards of a sheet page, or none when default-constructed.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/BuffCard.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class BuffCardPool : public engine::Object {
  public:
    std::vector<BuffCard> allCards;
    BuffCardPool() = default;
    explicit BuffCardPool(const SheetPage& p);
};

}  // namespace CompoundInterface
