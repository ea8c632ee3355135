/*
 * Reads the whole air-drop content page at construction, so the pool has no empty default state.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/AirDropContentData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class AirDropContentPool : public engine::Object {
  public:
    std::vector<AirDropContentData> airDropContentDatas;
    explicit AirDropContentPool(const SheetPage& p) : airDropContentDatas(ReadRows<AirDropContentData>(p)) {}
};

}  // namespace CompoundInterface
