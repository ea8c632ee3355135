/*
 * Holds the gift rows; their constructor also wants the page name, so ReadRows, which passes row
 * and index, cannot build them.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/AirDropData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class FreeGiftPool : public engine::Object {
  public:
    std::vector<FreeGiftData> freeGiftDatas;
    FreeGiftPool() = default;
    explicit FreeGiftPool(const SheetPage& p);
};

}  // namespace CompoundInterface
