/*
 * Drives one row of the gun store. OnInit ties the row to a gun index and wires its button once;
 * Fresh then asks StoreRowPrice how the gun is offered and shows the matching parts. The answer
 * stays in shown, and btnClick acts on that stored value, so a click buys by the kind of price on
 * display. A watched ad ends in GrantStoreGun, whether or not the row still exists.
 */
#include "merge/WeaponItem.h"

#include <string>

#include "data/SaveDataCom.h"
#include "engine/ComponentTypes.h"
#include "merge/ComposeGameController.h"
#include "merge/MergeUi.h"
#include "merge/QuickBuyPool.h"
#include "merge/ShowRewardedAd.h"
#include "merge/StorePrice.h"
#include "screens/AlertTips.h"
#include "screens/OfflinePanel.h"
#include "screens/UIManager.h"
#include "screens/UITips.h"

using namespace merge::ui;

using CompoundInterface::StorePrice;

// Serves a row cloned from another: each ref is passed with the original and this copy so that it
// can point into the copy. The eleven fields are the ones registered below, so a new bound field
// needs a line here too.
void WeaponItem::Rebase(engine::GameObject* original) {
    engine::GameObject* copy = &gameObject();
    merge::ui::Rebase(weaponIcon, original, copy);
    merge::ui::Rebase(weaponName, original, copy);
    merge::ui::Rebase(btnBuy, original, copy);
    merge::ui::Rebase(goCanGet, original, copy);
    merge::ui::Rebase(goCanNotGet, original, copy);
    merge::ui::Rebase(weaponLvID, original, copy);
    merge::ui::Rebase(goCoins, original, copy);
    merge::ui::Rebase(goDiamond, original, copy);
    merge::ui::Rebase(goAd, original, copy);
    merge::ui::Rebase(coinText, original, copy);
    merge::ui::Rebase(diamondText, original, copy);
}

void WeaponItem::OnInit(int i) {
    index = i;
    if (goCanNotGet) goCanNotGet->SetActive(false);
    ComposeGameController* c = Controller();
    // Without a controller, a table or a valid index the name and level texts keep their old
    // content, but the button and price are still set up.
    if (c && c->bowsPool && i >= 0 && i < static_cast<int>(c->bowsPool->allBows.size())) {
        const auto& b = c->bowsPool->allBows[static_cast<std::size_t>(i)];
        SetText(weaponName, b.name);
        SetText(weaponLvID, std::to_string(b.level));
    }
    // OnInit may run again for another index; a second subscription would make one click count
    // twice.
    if (listeners_.empty())
        Bind<WeaponItem>(listeners_, btnBuy.get(), this, [](WeaponItem& w) { w.btnClick(); });
    Fresh();
}

void WeaponItem::Fresh() {
    ComposeGameController* c = Controller();
    shown = CompoundInterface::StoreRowPrice(index, SaveDataCom::Instance().MaxGunLevel(),
                                             c ? c->QuickBuyPool : nullptr);
    Show(goCoins.get(), shown == StorePrice::Coins);
    Show(goDiamond.get(), shown == StorePrice::Diamond);
    Show(goAd.get(), shown == StorePrice::Ad);
    Show(goCanGet.get(), shown != StorePrice::Locked);
    Show(goCanNotGet.get(), shown == StorePrice::Locked);
    if (btnBuy) btnBuy->gameObject().SetActive(shown != StorePrice::Locked);
    if (shown == StorePrice::Coins)
        SetText(coinText, ComposeGameController::GetString(CompoundInterface::StoreCoinPrice(index)));
    if (shown == StorePrice::Diamond && c && c->bowsPool &&
        index < static_cast<int>(c->bowsPool->allBows.size()))
        SetText(diamondText,
                std::to_string(c->bowsPool->allBows[static_cast<std::size_t>(index)].diamondPrice));
}

void WeaponItem::btnClick() {
    switch (shown) {
        case StorePrice::Coins:
        case StorePrice::Diamond:
            // The row is redrawn only after a purchase that went through, as the offer may have
            // changed.
            if (CompoundInterface::BuyStoreGun(index, shown)) Fresh();
            return;
        case StorePrice::Ad:
            // Keeps the row the ad was started for, so a later OnInit does not change which gun is
            // granted.
            adNum = index;
            OnClickAd();
            return;
        default:
            return;
    }
}

void WeaponItem::OnClickAd() {
    if (adLoading) return;
    adLoading = true;
    if (btnBuy) btnBuy->setInteractable(false);
    engine::Ref<WeaponItem> self(this);
    // A copy for the callback, which cannot read adNum once the item is gone.
    const int row = adNum;
    merge::ShowRewardedAd(
        this,
        [self, row] {
            // A watched ad's gun is the player's even when the store has closed meanwhile.
            if (self) return self->OnAdPlayComplete();
            Sound(AudioType::StoreBuy);
            CompoundInterface::GrantStoreGun(row);
        },
        [self] {
            if (!self) return;
            self->adLoading = false;
            if (self->btnBuy) self->btnBuy->setInteractable(true);
            screens::UITips::ShowNoAds();
        });
}

void WeaponItem::OnAdPlayComplete() {
    adLoading = false;
    if (btnBuy) btnBuy->setInteractable(true);
    Sound(AudioType::StoreBuy);
    CompoundInterface::GrantStoreGun(adNum);
}

ENGINE_COMPONENT_TYPES(WeaponItem) {
    engine::ComponentTypes::Define<WeaponItem>("WeaponItem")
        .Base<engine::Component>()
        .Field("weaponIcon", &WeaponItem::weaponIcon)
        .Field("weaponName", &WeaponItem::weaponName)
        .Field("btnBuy", &WeaponItem::btnBuy)
        .Field("goCanGet", &WeaponItem::goCanGet)
        .Field("goCanNotGet", &WeaponItem::goCanNotGet)
        .Field("weaponLvID", &WeaponItem::weaponLvID)
        .Field("goCoins", &WeaponItem::goCoins)
        .Field("goDiamond", &WeaponItem::goDiamond)
        .Field("goAd", &WeaponItem::goAd)
        .Field("coinText", &WeaponItem::coinText)
        .Field("diamondText", &WeaponItem::diamondText);
}
