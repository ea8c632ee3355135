#pragma once

#include <cstdint>

#include "GamePredata.pb.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

class WeaponShopPanel;

// One weapon of a tab; its object is named after the weapon id so a path reaches it.
class WeaponItemUI : public engine::Component {
  public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> choice, equip;
    // The name (the got look), the price group with its text and currency icon, the new mark, the lock.
    engine::Ref<engine::Text> nameTxt, unlockInfo, weaponPriceTxt;
    engine::Ref<engine::GameObject> price, Unlock, newSign;
    engine::Ref<engine::Image> currencyKind, weaponLevel, weaponIcon;
    engine::Ref<engine::Sprite> img_Coin, img_Dollar, img_Diamond, img_Ad;
    // Covers the cell and empties while the ad count-down runs.
    engine::Ref<engine::Image> mask;
    int32_t weaponId = -1;
    engine::Ref<WeaponShopPanel> shop;

    void Start() override;
    // The cell's marks by the weapon's state: got (its name), equipped, for sale (its price, new until
    // first seen), locked (its unlock level); an ad-reward weapon not got reads "Watch video".
    void ShowWeaponState();
    void SetCurrencyKind(const tarnix::data::Weapon& weapon);
    void OnClick();
    // The marks again after an equip or a purchase.
    void ResetCurretInfo();
    // An ad-view weapon for sale empties its mask over the rest of the ad count-down.
    void OnADCooling();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
