#pragma once

#include <cstdint>
#include <string>

#include "economy/WeaponRules.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace economy {

class BackpackPanelMgr;

// A backpack cell: its look from WeaponRules; when selected, the actions its state allows (equip an owned
// weapon, buy one in stock for dollars, go to the ad-price weapons screen).
class BackpackItemUI : public engine::Component {
  public:
    engine::Ref<engine::Button> btn, btn_Equip, btn_Purchase, btn_ByAd;
    engine::Ref<engine::Text> stateTxt, nameTxt, price;
    engine::Ref<engine::GameObject> go_Equip, go_Puechase, go_ByAd, redPoint, equipLogo;
    // Fragments being collected (their count and bar), complete (the full count), and the weapon's grade
    // letter and picture.
    engine::Ref<engine::GameObject> collecting, collected;
    engine::Ref<engine::Text> text_collecting, text_collected;
    engine::Ref<engine::Slider> collectingSlider;
    engine::Ref<engine::Image> weaponLevel, weaponIcon;
    // The day's fragment offer by ad: a badge on the cell, and on the selected cell its group with the
    // fragments it pays, its watch button and the button's loading and watch looks.
    engine::Ref<engine::GameObject> go_randomAd, go_RandomAd, loading, watchVideo;
    engine::Ref<engine::Button> btn_RnadomAd;
    engine::Ref<engine::Text> fragmentCount;
    // The got and not-got backgrounds, the selection highlight of each, the got mark with the got weapon's
    // name, the ad-price weapon's mark, the equip label of each edition and the ad-price button's lock and
    // unlock looks.
    engine::Ref<engine::GameObject> common_notGain, common_gain, select_notGain, select_gain, acquired,
        AdColleting, equip_EN, equip_CN, btn_lock, btn_unlock;
    engine::Ref<engine::Text> text_weaponName;
    // The selection highlight now shown.
    engine::Ref<engine::GameObject> curSelectBg;
    int32_t weaponId = -1;
    CellLook look = CellLook::Error;

    void Start() override;
    void Refresh();
    void OnSelectWeapon();
    void OnEquip();
    // The purchase result's take button: the cell shows the weapon got and equips it.
    void OnPurchaseAndEquip();
    // The purchase result closed without equipping: the cell shows the weapon got with its equip action.
    void OnReceiveWeapon();
    // The fragment offer's ad (the fake rewarded ad, answered only by a provider that has one).
    void OnClickRandomAd();
    void OnPlayAdComplete();
    // Hides the actions of a cell no longer selected.
    void ResetPreItem();
    void CheckCompoundState();
    // The look objects on show, by field name, for the transcript.
    std::string Shows() const;

  private:
    BackpackPanelMgr* Panel();
    // Moves the selection highlight to x.
    void OnSelect(const engine::Ref<engine::GameObject>& x);
    engine::Connections listeners_;
};

}  // namespace economy
