#pragma once

#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/WeaponItemUI.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace economy {

class WeaponShopPanel;

// The cells of one weapon type at a time, built from the cell blueprint under `content`.
class WeaponTypeManager : public engine::Component {
  public:
    static inline const std::string CellPath = "UnPack/WeaponItem";
    engine::Ref<engine::Transform> content;
    // The cells of the tab on show; each tab's cells are built on its first visit and kept, hidden, while the
    // other tab shows.
    std::vector<engine::Ref<WeaponItemUI>> cells;
    std::map<tarnix::data::WeaponType, std::vector<engine::Ref<WeaponItemUI>>> typeList;
    tarnix::data::WeaponType shown = tarnix::data::Riflt;

    // Opens the tab (its cells built on the first visit) and selects the weapon in use when it is among them,
    // else the first.
    void WeaponShopInit(WeaponShopPanel& shop, tarnix::data::WeaponType type);

  private:
    // Shows the tab's cells one per frame.
    engine::Routine ShowCells(std::vector<engine::Ref<WeaponItemUI>> list);
    engine::RoutineHandle reveal_;
};

}  // namespace economy
