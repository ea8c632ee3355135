/*
 * Turns an achievement sheet page into a vector of records once, at construction, inside an engine
 * object.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "merge/AchievementData.h"
#include "merge/SheetPage.h"

namespace CompoundInterface {

class AchievementPool : public engine::Object {
  public:
    std::vector<AchievementData> achievementDatas;
    explicit AchievementPool(const SheetPage& p) : achievementDatas(ReadRows<AchievementData>(p)) {}
};

}  // namespace CompoundInterface
