/*
 * Drives the weapon shop: a tab fills the list through typeManager, Select makes one cell current,
 * and the main button equips or buys that weapon. Select stores the cell in mWeapon and its design
 * entry in currWeapon, and the later handlers work on these two. ShopActionFor decides which of
 * the overlapping state objects is visible, while Equip and a finished purchase swap them
 * directly. revealFor_ links a delayed unlock reveal to the selection that started it.
 */
#include "economy/WeaponShopPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "GamePredata.pb.h"
#include "WeaponScreenHelpers.h"
#include "economy/Purchase.h"
#include "economy/PurchaseSuccess.h"
#include "economy/PurchaseTip.h"
#include "economy/ScreenEffects.h"
#include "economy/WeaponItemUI.h"
#include "economy/WeaponRules.h"
#include "economy/WeaponTypeTab.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tweens.h"
#include "frame/boot/Global.h"
#include "frame/splash/UIEnum.h"
#include "game/UiSteps.h"
#include "screens/GameBGView.h"
#include "screens/GameEnterCtrl.h"
#include "screens/GameMainMenu.h"
#include "screens/GameView.h"
#include "screens/Panels.h"
#include "screens/ReloadMap.h"
#include "screens/UIManager.h"
#include "services/Pmz.h"
#include "services/PmzExt.h"

namespace economy {

namespace pd = tarnix::data;
using namespace weapon_screens;

// The handlers hold a Ref and test it first, so a click that arrives after the panel is gone does
// nothing.
void WeaponShopPanel::Start() {
    engine::Ref<WeaponShopPanel> me(this);
    if (equip_purchase)
        listeners_ += equip_purchase->onClick.AddListener([me] {
            if (me) me->OnClikEquipOrPurchase();
        });
    if (btn_Back)
        listeners_ += btn_Back->onClick.AddListener([me] {
            if (!me) return;
            screens::ReloadMap();
            engine::Destroy(&me->gameObject());
        });
    for (WeaponTypeTab* tab : gameObject().GetComponentsInChildren<WeaponTypeTab>(true)) {
        if (!tab->btn) continue;
        const auto type = static_cast<pd::WeaponType>(tab->weaponType);
        listeners_ += tab->btn->onClick.AddListener([me, type] {
            if (me && me->typeManager) me->typeManager->WeaponShopInit(*me, type);
        });
    }
    ShowBalances();
    // Opens the rifle tab at once, so the list is filled before any tab is tapped.
    if (typeManager) typeManager->WeaponShopInit(*this, pd::Riflt);
}

// Mirrors OnDisable: the flag and the UI_OPEN message set here are taken back there, so a change
// to one needs the same change in the other.
void WeaponShopPanel::OnEnable() {
    screens::UIManager::isEnterShop = true;
    engine::Messenger::Broadcast("UI_OPEN", tarnix::UIEnum::Store);
}

void WeaponShopPanel::OnDisable() {
    screens::UIManager::isEnterShop = false;
    engine::Messenger::Broadcast("UI_CLOSE", tarnix::UIEnum::Store);
}

// The texts do not follow the player's balance by themselves; call this again after anything that
// spends or adds money.
void WeaponShopPanel::ShowBalances() {
    Say(diamondTxt, std::to_string(P().diamonds()));
    Say(dollarTxt, Global::CurrencyScaleConversion(P().dollars()));
}

void WeaponShopPanel::Select(WeaponItemUI& cell) {
    // The old mark is cleared only when another cell is chosen, so one cell at a time is marked.
    if (mWeapon && mWeapon.get() != &cell) Show(mWeapon->choice, false);
    Show(cell.choice, true);
    mWeapon = engine::Ref<WeaponItemUI>(&cell);
    currWeapon = WeaponDesign(cell.weaponId);
    // With no design entry currWeapon is now null, which makes the equip and purchase handlers
    // return early.
    if (!currWeapon) return;
    price = currWeapon->price();
    Say(currChioseWeapon, currWeapon->name());
    // An ad price shows progress, capped at the price: 2 views of 5 reads "2/5", and 7 views still
    // reads "5/5".
    if (currWeapon->currentcytype() == pd::RewardAdView)
        Say(purchaseTxt, fmt::format("{}/{}", std::min(P().rewardAdViews(), price), price));
    else
        Say(purchaseTxt, std::to_string(price));
    SetCurrSkinState(cell.weaponId);
}

std::string WeaponShopPanel::UnlockConditionText(const pd::Weapon& weapon) {
    // Affects the text alone: weapon 16 always reads LV 25, while ShopActionFor goes by
    // unlocklevel.
    return "    LV " + std::to_string(weapon.id() == 16 ? 25 : weapon.unlocklevel());
}

// Hides all the state objects, then turns on what the weapon's action calls for. Whatever an
// earlier selection left visible is cleared, so it can be called again at any time.
void WeaponShopPanel::SetCurrSkinState(int32_t weaponId) {
    // A new selection ends the last one's unlock clip and its pending reveal.
    revealFor_ = -1;
    if (animation && animation->IsPlaying(UnlockClip)) {
        if (auto* state = animation->GetState(UnlockClip)) {
            // Sample applies the clip's first frame to the objects, so it has to run before the
            // state is disabled and the clip stopped; otherwise the lock would stay as the
            // broken-off clip left it.
            state->setTime(0);
            animation->Sample();
            state->setEnabled(false);
        }
        animation->Stop(UnlockClip);
    }
    const pd::Weapon* w = WeaponDesign(weaponId);
    if (w) Say(unlockCondition, UnlockConditionText(*w));
    for (auto* go : {&equipImage, &equipedImage, &goPurchase, &StayTunedFor, &unlocking, &adCountDown})
        Show(*go, false);
    Show(unlockPoint, true);
    const ShopActionArea area = ShopActionFor(weaponId);
    switch (area.action) {
        case ShopAction::Equipped:
            Show(equipedImage, true);
            break;
        case ShopAction::Equip:
            Show(equipImage, true);
            break;
        case ShopAction::UnlockThenPurchase: {
            // Shown once: the lock opens, then the purchase button comes.
            Show(unlocking, true);
            const float length = fx::PlayClip(animation, UnlockClip, "UnPack/ShopPanel");
            // Replaces the -1 that ShopActionFor looks for. It is written as the clip starts, so
            // leaving midway does not bring the unlock back.
            if (w) engine::PlayerPrefs::SetInt(w->name(), 1);
            revealFor_ = weaponId;
            engine::Ref<WeaponShopPanel> me(this);
            const bool countDown = area.adCountDown;
            // A length of 1.2 seconds gives a delay of 1 second.
            engine::Tweens::DelayedCall(length / 1.2f, [me, weaponId, countDown] {
                // Selecting the same weapon again during the wait resets revealFor_ to -1 and
                // shows the purchase directly; this test then stops the old call from acting on
                // the new selection.
                if (!me || me->revealFor_ != weaponId) return;
                me->revealFor_ = -1;
                Show(me->unlocking, false);
                Show(me->goPurchase, true);
                Show(me->adCountDown, countDown);
                screens::Trace(
                    fmt::format("UnPack/ShopPanel: weapon {} unlocked, its purchase shown", weaponId));
            }).SetTarget(this);
            break;
        }
        case ShopAction::Purchase:
            Show(goPurchase, true);
            Show(adCountDown, area.adCountDown);
            break;
        case ShopAction::Locked:
            Show(unlocking, true);
            break;
        case ShopAction::StayTuned:
            Show(StayTunedFor, true);
            break;
        // No state object belongs to this action, so all of them stay hidden.
        case ShopAction::AdRewardGet:
            break;
    }
}

// Expects an owned weapon, which OnClikEquipOrPurchase has checked. All cells are refreshed,
// because the weapon put down changes as well as the one taken up.
void WeaponShopPanel::Equip() {
    if (!currWeapon) return;
    Grant g;
    g.equip = currWeapon->id();
    Purchase::Give(g, Purchase::ForWeapon);
    Show(equipImage, false);
    Show(equipedImage, true);
    Show(goPurchase, false);
    if (typeManager)
        for (auto& c : typeManager->cells)
            if (c) c->ResetCurretInfo();
}

// The state is read anew at the tap instead of being taken from the visible button. A stocked
// weapon that is not common is neither bought nor equipped.
void WeaponShopPanel::OnClikEquipOrPurchase() {
    if (!currWeapon) return;
    const int32_t id = currWeapon->id();
    const pd::WeaponState s = WeaponStateOf(id);
    if (s == pd::Own) {
        if (!P().IsWeaponInUse(id)) Equip();
    } else if (s == pd::InStock && currWeapon->iscommon()) {
        OnClickPurchase(currWeapon->currentcytype());
    }
    if (mWeapon) mWeapon->ResetCurretInfo();
}

// Ad-priced weapons stop here, as only dollars and diamonds are accepted. The currency is just
// this gate; BuyWeapon receives the id alone. TooPoor opens the tip, and any other failure leaves
// the panel as it is.
void WeaponShopPanel::OnClickPurchase(pd::CurrencyType currency) {
    if (!currWeapon || (currency != pd::Dollar && currency != pd::Diamond)) return;
    const int32_t id = currWeapon->id();
    lastOutcome = Purchase::BuyWeapon(id, Purchase::ForWeapon);
    if (lastOutcome == Outcome::TooPoor) {
        TipOfNoEnoughCoin();
        return;
    }
    if (lastOutcome != Outcome::Done) return;
    // Must follow BuyWeapon, so that the texts show the balance after payment.
    ShowBalances();
    Show(goPurchase, false);
    Show(equipImage, true);
    OnPurchaseSuccess(id);
}

void WeaponShopPanel::OnPurchaseSuccess(int32_t weaponId) {
    IsOpenUnlockView = true;
    purchaseSuss = engine::Ref<PurchaseSuccess>(Open<PurchaseSuccess>(PurchaseSuccess::Path));
    if (purchaseSuss) {
        engine::Ref<WeaponShopPanel> me(this);
        // The panel and the close callback are set before OnShow, so the popup has both from the
        // moment it appears.
        purchaseSuss->shopPanel = me;
        purchaseSuss->onClose = [me] {
            if (me) me->IsOpenUnlockView = false;
        };
        purchaseSuss->OnShow(weaponId);
    }
    // Logged whether or not the popup could be opened.
    tarnix::PmzExt::LogWeaponPurchase(tarnix::Pmz::instance(), weaponId);
}

void WeaponShopPanel::TipOfNoEnoughCoin() {
    // The tip is loaded at the first shortage and reused as long as its Ref holds.
    if (!NoEnoughCoin) NoEnoughCoin = engine::Ref<PurchaseTip>(Open<PurchaseTip>(TipPath));
    if (NoEnoughCoin && currWeapon) NoEnoughCoin->OnCoinInsufficient(currWeapon->currentcytype());
}

}  // namespace economy

// Fields that the methods above fill themselves, such as mWeapon and currWeapon, are not in this
// table.
ENGINE_COMPONENT_TYPES(WeaponShopPanel) {
    using namespace economy;
    engine::ComponentTypes::Define<WeaponShopPanel>("WeaponShopPanel")
        .Base<engine::Component>()
        .Field("btn_Back", &WeaponShopPanel::btn_Back)
        .Field("equip_purchase", &WeaponShopPanel::equip_purchase)
        .Field("StayTunedFor", &WeaponShopPanel::StayTunedFor)
        .Field("goPurchase", &WeaponShopPanel::goPurchase)
        .Field("equipImage", &WeaponShopPanel::equipImage)
        .Field("equipedImage", &WeaponShopPanel::equipedImage)
        .Field("unlocking", &WeaponShopPanel::unlocking)
        .Field("adCountDown", &WeaponShopPanel::adCountDown)
        .Field("purchaseTxt", &WeaponShopPanel::purchaseTxt)
        .Field("currChioseWeapon", &WeaponShopPanel::currChioseWeapon)
        .Field("dollarTxt", &WeaponShopPanel::dollarTxt)
        .Field("diamondTxt", &WeaponShopPanel::diamondTxt)
        .Field("typeManager", &WeaponShopPanel::typeManager)
        .Field("unlockPoint", &WeaponShopPanel::unlockPoint)
        .Field("unlockCondition", &WeaponShopPanel::unlockCondition)
        .Field("animation", &WeaponShopPanel::animation);
}
