#pragma once

#include "engine/Component.h"
#include "engine/ui/Button.h"

namespace economy {

// A tab button of the shop; `weaponType` is a tarnix::data::WeaponType.
class WeaponTypeTab : public engine::Component {
  public:
    engine::Ref<engine::Button> btn;
    int weaponType = 0;
};

}  // namespace economy
