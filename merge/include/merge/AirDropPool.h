/*
 * Holds the air-drop rows; a default-constructed pool is empty, so readers must allow for no rows.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/AirDropData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class AirDropPool : public engine::Object {
  public:
    std::vector<AirDropData> airDropDatas;
    AirDropPool() = default;
    explicit AirDropPool(const SheetPage& p);
};

}  // namespace CompoundInterface
