#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "economy/PurchaseTip.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace economy {

class BackpackPanelMgr;
class WeaponShopPanel;

// The weapon-got screen after a purchase or a gift.
// How the weapon-got screen was reached: it plays the unlock for a weapon bought from the backpack or earned
// by ads, the buy form for a weapon won in a prize draw, and the settle bursts otherwise.
enum class WeaponUnlockType { Normal = 0, RewardBox = 1, Shop = 2 };

class PurchaseSuccess : public engine::Component {
  public:
    static inline const std::string Path = "UnPack/Gain_weaponNew";
    static inline const std::string TipPath = "UnPack/TipPurchase";
    engine::Ref<engine::Animation> mainAni, ani, RewardAnim, OpenAnim;
    engine::Ref<engine::GameObject> RewardRoot, FrameImage, goFx;
    engine::Ref<engine::GameObject> go_fx_left, go_fx_right;
    engine::Ref<engine::Text> weaponName, TxtPurchase, RewardTxt, prepareSpeedRatioText, bulletSpeedRatioText,
        magnificationRatioText, chamberCapacityText, attackRangeText;
    engine::Ref<engine::GameObject> goPropertyRiflt, goPropertyShotGun;
    // The weapon's picture and grade letter, on the screen and on its unlock part, whose background follows
    // the grade (its first child for A, the second for C and B, the third for S and above).
    engine::Ref<engine::Image> currWeapon, mLevel, RewardIcon, RewardLevel;
    engine::Ref<engine::GameObject> RewardBg;
    engine::Ref<engine::Button> btnClose, BtnPurchase;
    // Take the weapon: on a win screen (a prize, a gift, an earned weapon) it is put in hand; after a
    // purchase the opener equips it (the shop's action, the backpack's selected cell).
    engine::Ref<engine::Button> purchase;
    bool isWinPanel = false;
    engine::Ref<WeaponShopPanel> shopPanel;
    engine::Ref<BackpackPanelMgr> backpackPanelMgr;
    engine::Ref<PurchaseTip> NoEnoughCoin;
    int32_t weaponId = -1;
    std::function<void()> onClose;

    void Start() override;
    void OnDestroy() override;
    void OnShow(int32_t weapon, WeaponUnlockType type = WeaponUnlockType::Normal);
    void ShowUnlockAnim();
    void PlaySettleFx();
    // The buy form for a weapon won in the reward box or on the slot machine and not paid yet: its dollar
    // price on the buy button; in the level-10 case there is no way out but buying.
    void ShowForPrice(int32_t weapon, bool isLevel10);
    // Opens the screen with the buy form; `closed` runs once when it closes.
    static PurchaseSuccess* OfferForPrice(int32_t weapon, bool isLevel10, std::function<void()> closed);
    void OnPurchaseClick();
    void OnGetWeapon();
    void OnPurchase();
    // The close button: the backpack's cell on show takes the got look, then the screen closes.
    void OnClose();
    void Close();

  private:
    engine::Connections listeners_;
    engine::RoutineHandle tweenLtd_, delayLtd_, rightFx_;
};

}  // namespace economy
