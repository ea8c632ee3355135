// Where and how large a weapon model stands on the practice panel's carousel and on the bought-weapon scene.
// The layout (landscape or portrait) is read when the table is first used and fixed from then on.
#pragma once

#include <cstdint>
#include <map>

#include "engine/Math.h"

namespace economy {

enum class ExhibitionModelType { MainPanelExhibition = 0, MainPanelBuy = 1 };
const char* ExhibitionModelTypeName(ExhibitionModelType t);

struct ModelData {
    engine::Vector3 postion{}, rotation{}, scale{};
};

class WeaponExhibitionData {
  public:
    // A weapon or type outside the tables logs an error and gives nine zeros.
    static ModelData GetModelData(int32_t weaponId, ExhibitionModelType type);
    // Reads the layout again at the next use (tests).
    static void Reset();
};

}  // namespace economy
