#include "economy/WeaponItemUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "data/LevelRows.h"
#include "data/WeaponRows.h"
#include "economy/Purchase.h"
#include "economy/WeaponShopPanel.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/boot/Global.h"
#include "frame/sound/SoundManager.h"
#include "game/UiSteps.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

namespace {
void NameShown(const engine::Ref<engine::Text>& name, bool on) {
    if (name) name->gameObject().SetActive(on);
}
}  // namespace

void WeaponItemUI::Start() {
    engine::Ref<WeaponItemUI> me(this);
    if (btn)
        listeners_ += btn->onClick.AddListener([me] {
            if (me) me->OnClick();
        });
    ShowWeaponState();
}
void WeaponItemUI::SetCurrencyKind(const pd::Weapon& w) {
    if (screens::UIManager::IsAdRewardWeapon(weaponId) && !P().IsWeaponOwn(weaponId)) {
        NameShown(nameTxt, true);
        Say(nameTxt, "Watch video");
        return;
    }
    engine::Sprite* kind = nullptr;
    std::string text = std::to_string(w.price());
    switch (w.currentcytype()) {
        case pd::Coin:
            kind = img_Coin.get();
            break;
        case pd::Dollar:
            kind = img_Dollar.get();
            text = Global::CurrencyScaleConversion(w.price());
            break;
        case pd::Diamond:
            kind = img_Diamond.get();
            break;
        case pd::RewardAdView:
            kind = img_Ad.get();
            text = fmt::format("{}/{}", std::min(P().rewardAdViews(), w.price()), w.price());
            break;
        default:
            break;
    }
    if (currencyKind && kind) currencyKind->setSprite(kind);
    Say(weaponPriceTxt, text);
}

void WeaponItemUI::ShowWeaponState() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    Say(nameTxt, w->name());
    Show(price, false);
    Show(equip, false);
    Show(newSign, false);
    NameShown(nameTxt, false);
    Show(Unlock, false);
    SetSprite(weaponIcon, engine::Resources::Load<engine::Sprite>("WeaponIcon/" + std::to_string(weaponId)));
    SetCurrencyKind(*w);
    Say(unlockInfo, tarnix::WeaponRows::CardUnlockText(*w));
    if (weaponLevel) SetSprite(weaponLevel, GradeSprite(w->grade()));
    if (P().IsWeaponInUse(weaponId)) {
        Show(equip, true);
        NameShown(nameTxt, true);
        return;
    }
    const pd::WeaponState s = WeaponStateOf(weaponId);
    if (screens::UIManager::IsAdRewardWeapon(weaponId)) {
        if (s == pd::Own)
            NameShown(nameTxt, true);
        else
            Show(newSign, false);
        return;
    }
    switch (s) {
        case pd::Own:
            NameShown(nameTxt, true);
            break;
        case pd::InStock:
            // New until the player has looked at it once.
            if (engine::PlayerPrefs::HasKey(w->name()))
                Show(newSign, engine::PlayerPrefs::GetInt(w->name()) != 1);
            Show(price, true);
            if (w->currentcytype() == pd::RewardAdView) Show(newSign, P().rewardAdViews() >= w->price());
            OnADCooling();
            break;
        case pd::Inactive:
            Show(Unlock, true);
            break;
        default:
            break;
    }
}

void WeaponItemUI::OnClick() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w) return;
    Zt::Sound::SoundManager::Instance()->Play("SE_CHANGEWEAPON", 2, false, 1);
    if (engine::PlayerPrefs::HasKey(w->name()) && !screens::UIManager::IsAdRewardWeapon(weaponId) &&
        engine::PlayerPrefs::GetInt(w->name()) != 1 && WeaponStateOf(weaponId) == pd::InStock) {
        Show(newSign, false);
        Show(price, true);
        Show(Unlock, false);
    }
    if (shop) shop->Select(*this);
}

void WeaponItemUI::OnADCooling() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (!w || !mask || WeaponStateOf(weaponId) != pd::InStock || w->currentcytype() != pd::RewardAdView ||
        !screens::UIManager::IsAdCountDown)
        return;
    const float left = screens::UIManager::CoolingTime();
    mask->setFillAmount(left / screens::UIManager::mFT);
    engine::Ref<engine::Image> m = mask;
    engine::Tweens::Float(left / screens::UIManager::mFT, 0, left,
                          [m](float v) {
                              if (m) m->setFillAmount(v);
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(mask.get());
    screens::Trace(fmt::format("UnPack/ShopPanel: cell {} count-down mask from {:.2f} over {:.1f} s",
                               weaponId, left / screens::UIManager::mFT, left));
}

void WeaponItemUI::ResetCurretInfo() {
    const pd::Weapon* w = WeaponDesign(weaponId);
    NameShown(nameTxt, false);
    Show(price, false);
    Show(equip, false);
    Show(Unlock, false);
    if (!w) return;
    if (w->currentcytype() == pd::RewardAdView)
        Say(weaponPriceTxt, fmt::format("{}/{}", std::min(P().rewardAdViews(), w->price()), w->price()));
    if (P().IsWeaponInUse(weaponId)) {
        NameShown(nameTxt, true);
        Show(equip, true);
        return;
    }
    const pd::WeaponState s = WeaponStateOf(weaponId);
    if (screens::UIManager::IsAdRewardWeapon(weaponId)) {
        NameShown(nameTxt, s == pd::Own);
        return;
    }
    NameShown(nameTxt, s == pd::Own);
    Show(price, s == pd::InStock);
    Show(Unlock, s == pd::Inactive);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(WeaponItemUI) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponItemUI>("WeaponItemUI")
        .Base<engine::Component>()
        .Field("btn", &WeaponItemUI::btn)
        .Field("choice", &WeaponItemUI::choice)
        .Field("equip", &WeaponItemUI::equip)
        .Field("nameTxt", &WeaponItemUI::nameTxt)
        .Field("unlockInfo", &WeaponItemUI::unlockInfo)
        .Field("weaponPriceTxt", &WeaponItemUI::weaponPriceTxt)
        .Field("price", &WeaponItemUI::price)
        .Field("Unlock", &WeaponItemUI::Unlock)
        .Field("newSign", &WeaponItemUI::newSign)
        .Field("currencyKind", &WeaponItemUI::currencyKind)
        .Field("weaponLevel", &WeaponItemUI::weaponLevel)
        .Field("weaponIcon", &WeaponItemUI::weaponIcon)
        .Field("img_Coin", &WeaponItemUI::img_Coin)
        .Field("img_Dollar", &WeaponItemUI::img_Dollar)
        .Field("img_Diamond", &WeaponItemUI::img_Diamond)
        .Field("img_Ad", &WeaponItemUI::img_Ad)
        .Field("mask", &WeaponItemUI::mask);
}
