// The weapon shop: its tabs of weapon cells and the selected weapon's equip or purchase. Its decisions live
// in WeaponRules and every payment goes through Purchase.
#pragma once

#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponTypeManager.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy {

class WeaponShopPanel : public engine::Component {
  public:
    static inline const std::string TipPath = "UnPack/TipPurchase";
    // The clip of a weapon just put in stock: its lock opens before the purchase button shows.
    static inline const std::string UnlockClip = "Unlock_New";
    engine::Ref<engine::Button> btn_Back, equip_purchase;
    engine::Ref<engine::GameObject> StayTunedFor, goPurchase, equipImage, equipedImage, unlocking,
        adCountDown, unlockPoint;
    engine::Ref<engine::Text> purchaseTxt, currChioseWeapon, dollarTxt, diamondTxt, unlockCondition;
    engine::Ref<engine::Animation> animation;
    engine::Ref<WeaponTypeManager> typeManager;

    int32_t price = 0;
    const tarnix::data::Weapon* currWeapon = nullptr;
    engine::Ref<WeaponItemUI> mWeapon;
    bool IsOpenUnlockView = false;
    engine::Ref<PurchaseSuccess> purchaseSuss;
    engine::Ref<PurchaseTip> NoEnoughCoin;
    // The last purchase's outcome, for the transcript.
    Outcome lastOutcome = Outcome::Done;

    void Start() override;
    // The shop tells the ad layer it is open (the banner hides) and closed.
    void OnEnable() override;
    void OnDisable() override;

    // The cell asks for its weapon.
    void Select(WeaponItemUI& cell);
    void SetCurrSkinState(int32_t weaponId);
    // "    LV " and the level that unlocks the weapon (25 for weapon 16).
    static std::string UnlockConditionText(const tarnix::data::Weapon& weapon);
    void OnClikEquipOrPurchase();
    void OnClickPurchase(tarnix::data::CurrencyType currency);
    void OnPurchaseSuccess(int32_t weaponId);
    void TipOfNoEnoughCoin();
    void ShowBalances();

  private:
    void Equip();
    engine::Connections listeners_;
    // The purchase button's reveal after the unlock clip, for the weapon it was started for.
    int32_t revealFor_ = -1;
};

}  // namespace economy
