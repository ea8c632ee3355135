// The backpack: its weapon cells by type and the selected weapon's model and property bars.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/BackpackItemUI.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace economy {

class BackpackPanelMgr : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/BackpackPanel";
    static inline const std::string CellPath = "UnPack/BackpackItem";
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Button> btn_Riflt, btn_Shotgun, btn_Close;
    engine::Ref<engine::Text> dollarTxt, diamondTxt;
    engine::Ref<engine::GameObject> point_rifle, point_shotGun;
    // The cells of the type on show; each type's cells are built once and kept, hidden, while the other
    // shows.
    std::vector<engine::Ref<BackpackItemUI>> cells;
    std::map<tarnix::data::WeaponType, std::vector<engine::Ref<BackpackItemUI>>> typeList;
    tarnix::data::WeaponType shown = tarnix::data::Bow;
    engine::Ref<BackpackItemUI> preItem;
    // The cell whose weapon is on show, kept through a purchase for the result screen.
    engine::Ref<BackpackItemUI> curItemUI;
    // The day's weapon offered for fragments by ad, taken when the panel opens; -1 for none.
    int32_t adWeapon = -1;
    engine::Ref<PurchaseTip> NoEnoughCoin;
    engine::Ref<PurchaseSuccess> purchaseSuss;
    Outcome lastOutcome = Outcome::Done;

    void Start() override;
    void ShowType(tarnix::data::WeaponType type);
    // Every backpack weapon is paid in dollars, whatever its own currency.
    void OnPurchase(int32_t weaponId);
    void OnAdRewardClick(int32_t weaponId);
    void Refresh();
    // A weapon in stock of that type that the player's dollars pay for.
    bool Check(tarnix::data::WeaponType type) const;

    // The selected weapon's name and property bars: a rifle's draw time, bullet speed and scope, a shotgun's
    // cartridge count and attack range (carried in the bullet speed and scope fields).
    engine::Ref<engine::GameObject> rifleProperties, riflePropertiesTxt, shotGunProperties,
        shotGunPropertiesTxt;
    engine::Ref<engine::Text> prepareSpeedRatioText, bulletSpeedRatioText, magnificationRatioText,
        cartridgeCapacityTxt, attackRangeTxt, curWeaponName;
    engine::Ref<engine::Slider> prepareSlider, bulletSlider, magnificationSlider, cartridgeSlider,
        attackRangeSlider;
    // The selected weapon's model, stood under the model root and seen by the shop camera of the scene, or
    // else the panel's own.
    static inline const std::string ModelPath = "Weapon/WeaponBlueprintBackpack/";
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Camera> modelCamera, mCamera;
    engine::Ref<engine::GameObject> currDispaly;
    // Destroys the model on show and stands the weapon's own; a missing model leaves none.
    void OnModelDisplay(int32_t weaponId);
    // The help: its button shows its second child while the help is open.
    engine::Ref<engine::Button> btn_Tip;
    engine::Ref<engine::GameObject> tip;
    void ShowWeaponInfo(int32_t weaponId);
    void PropertiesShow(bool isRifle);
    void OnClickTip();

  private:
    engine::Connections listeners_;
};

}  // namespace economy
