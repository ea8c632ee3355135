// The weapon screens of the shooting mode as blueprint panels: the shop with its tabs of weapon cells, the
// weapon-got screen and the shortage tip that close a purchase, the attribute upgrade rows, and the backpack
// with its cells. Their decisions live in WeaponRules and every payment goes through Purchase.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePredata.pb.h"
#include "economy/Purchase.h"
#include "economy/WeaponRules.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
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

// A tab button of the shop; `weaponType` is a tarnix::data::WeaponType.
class WeaponTypeTab : public engine::Component {
  public:
    engine::Ref<engine::Button> btn;
    int weaponType = 0;
};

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

// The shortage tip: "NO ENOUGH COINS", "NO ENOUGH DIAMONDS", "PLEASE TRY AGAIN LATER".
class PurchaseTip : public engine::Component {
  public:
    static inline const std::string tipsShopAni = "NoEnoughStarAni", tipsEnterAni = "TipsOfNoAdAni";
    engine::Ref<engine::Text> tipTxt;
    // Plays the tip's clip, unless one plays already (a second tip then only changes the words).
    engine::Ref<engine::Animation> ani;
    std::string shownText;
    void OnCoinInsufficient(tarnix::data::CurrencyType currency);
    // The rewarded ad could not be had; the slot machine is still turning.
    void TipsOfNoAd();
    void TipsOfDrawing();
};

// The weapon-got screen after a purchase or a gift.
// How the weapon-got screen was reached: it plays the unlock for a weapon bought from the backpack or earned
// by ads, the buy form for a weapon won in a prize draw, and the settle bursts otherwise.
enum class WeaponUnlockType { Normal = 0, RewardBox = 1, Shop = 2 };

class BackpackPanelMgr;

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

// One attribute row of the weapon being upgraded: coins, or free after a rewarded ad.
class WeaponAttributeItem : public engine::Component {
  public:
    static inline const std::string AdBtnClip = "AdBtnAnimation";
    // The upgrade button and the ad button (found below go_btn_Ad when the blueprint names none), each in
    // its own group; the ad button's loading and play looks.
    engine::Ref<engine::Button> btnUpgrade, btnAd;
    engine::Ref<engine::GameObject> go_btn_Upgrade, go_btn_Ad, goPlay;
    engine::Ref<engine::GameObject> onUpgarde, onUpgradeComplete, goLoading;
    // The ad button's call to look: "AdBtnAnimation" starts again every `timer` seconds while it is shown.
    engine::Ref<engine::Animation> btnAnimation;
    float timer = 3;
    float curTime = 0;
    bool isShowAdBtn = false;
    engine::Ref<engine::Text> price;
    // The level pips (pip i lit by showing its first child), the kind's icon and word, and the upgrade
    // button's look: the affordable hint, its blue or grey background and its arrow.
    std::vector<engine::Ref<engine::Transform>> mTransList;
    engine::Ref<engine::Sprite> damage, shootSpeed, clip, reloadSpeed, btnBgBlue, btnBgGray;
    engine::Ref<engine::Image> propertyImg, btnImg, btnArrow;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> tip;
    int properOrder = 0;  // tarnix::data::PropertyOrder
    bool isAdPaly = false;
    Outcome lastOutcome = Outcome::Done;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Refresh();
    // Swaps the upgrade button for the ad button (or back), only while the menu's weapon on show is the one
    // being upgraded; hiding it also stops its call to look.
    void OnSetAdState(bool show);
    void SetPropertyType(tarnix::data::WeaponProperType type);
    // The row's next step is there and the coins pay for it.
    bool GetCostTipState() const;
    void RefreshTipState();
    void Upgrade(bool byAd);
    void PlayAd();

  private:
    engine::Connections listeners_;
};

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
