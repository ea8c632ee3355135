#pragma once

#include <string>

#include "merge/SheetPage.h"

namespace CompoundInterface {

struct Bow {
    int level = 0;
    std::string name, description;
    std::string icon;              // the blueprint "2DBlueprints/<cell>"
    std::string displayBlueprint;  // a blueprint path
    double revenuecycle = 0, profitPerSecond = 0, totalPercycle = 0;
    int mergeExp = 0;
    std::string planePrice;  // coin price as money text
    float planePriceCoefficient = 0;
    int diamondPrice = 0, diamondReward = 0, weaponId = 0;
    explicit Bow(const SheetRow& row, int index = 0);
    Bow() = default;
};

}  // namespace CompoundInterface
