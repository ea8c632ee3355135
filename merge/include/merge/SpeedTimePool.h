/*
 * Holds the speed-time rows; ReadRows looks up indexes 0 to count - 1, so page keys must have no
 * gaps.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/SheetPage.h"
#include "merge/SpeedTimeData.h"

namespace CompoundInterface {

class SpeedTimePool : public engine::Object {
  public:
    std::vector<SpeedTimeData> speedTimeDatas;
    explicit SpeedTimePool(const SheetPage& p) : speedTimeDatas(ReadRows<SpeedTimeData>(p)) {}
};

}  // namespace CompoundInterface
