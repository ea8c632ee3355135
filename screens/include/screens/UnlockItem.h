#pragma once

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UnlockPanel;

// One weapon of the flat panel's list: its picture, name and grade icon.
class UnlockItem : public engine::Component {
  public:
    engine::Ref<engine::Image> gun, weaponLevel;
    engine::Ref<engine::Text> weaponName;
    void SetWeaponInfo(const tarnix::data::Weapon& weapon, UnlockPanel* panel);
    void SetWeaponLevel(tarnix::data::WeaponGrade grade);
};
