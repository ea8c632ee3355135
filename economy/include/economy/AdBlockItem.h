#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

// One weapon row of a pack: its grade badge, picture and name.
class AdBlockItem : public engine::Component {
  public:
    engine::Ref<engine::Image> level, weaponIcon;
    engine::Ref<engine::Text> weaponName;
    int32_t weaponId = -1;
    void SetItemInfo(int32_t id);
};

// Gives the rows below `root`, in order, the weapons of the list at the same place; the ids given.
std::vector<int32_t> FillWeaponRows(engine::Component& root, const std::vector<int32_t>& weapons);

}  // namespace economy
