/*
 * Handles one gift pack's card in the restore panel: buying, restoring and going back. A sale goes
 * through StorePacks::Sell, and its success returns through RestorePanelForIOS, which folds, hides
 * this card and then lets the gift screen's matching item show the purchase. A restore that finds
 * no transactions comes back through the event subscribed in Start.
 */
#include "economy/RestoreItem.h"

#include <functional>
#include <string>

#include "PackHint.h"
#include "economy/AdBlockItem.h"
#include "economy/AdBlockPanel.h"
#include "economy/AdblockCtrl.h"
#include "economy/RestorePanelForIOS.h"
#include "economy/StorePacks.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/UIManager.h"
#include "services/IAPManager.h"

namespace economy {

using namespace pack_hint;

void RestoreItem::Start() {
    engine::Ref<RestoreItem> me(this);
    // The member pointer is copied into the listener because wire and its arguments are gone by
    // the time of a click. The bool returned by OnClickPurchase is dropped here.
    auto wire = [&](engine::Ref<engine::Button>& b, auto fn) {
        if (b)
            listeners_ += b->onClick.AddListener([me, fn] {
                if (me) (me.get()->*fn)();
            });
    };
    wire(btn_Purchase, &RestoreItem::OnClickPurchase);
    wire(btn_Restore, &RestoreItem::OnClickRestore);
    wire(btn_close, &RestoreItem::OnClickBack);
    auto it = screens::UIManager::giftPack.find(rewardID);
    if (it != screens::UIManager::giftPack.end()) weaponList.assign(it->second.begin(), it->second.end());
    if (!weaponList.empty()) FillWeaponRows(*this, weaponList);
    listeners_ += tarnix::IAPManager::OnNoTransRestore.Add([me] {
        if (me) me->NoTransRestore();
    });
}

bool RestoreItem::OnClickPurchase() {
    // The dollars and the bought look are the gift screen's item of the same pack.
    AdblockCtrl* gift = nullptr;
    // Without a gift screen above, or without an item for this pack, gift stays null. The sale is
    // then asked for with 0 coins, and success skips the item's bought look.
    if (auto* screen = gameObject().GetComponentInParent<AdBlockPanel>())
        for (auto* c : screen->gameObject().GetComponentsInChildren<AdblockCtrl>(true))
            if (c->rewardID == rewardID) gift = c;
    engine::Ref<AdblockCtrl> item(gift);
    // The callback works on copies of the panel and the pack id, so it needs nothing from this
    // card when the store answers.
    engine::Ref<RestorePanelForIOS> panel = restorePanel;
    const int pack = rewardID;
    const bool asked = StorePacks::Sell(PackScreen::GiftPack, rewardID, gift ? gift->rewardCoins : 0, this,
                                        [panel, item, pack](int) {
                                            if (!panel) return;
                                            panel->OnPurchaseSuccess(pack, [item] {
                                                if (item) item->OnPurchaseSuccess();
                                            });
                                        });
    if (!asked)
        engine::Debug::LogError("Exit erro ID====AdblockCtrl\xEF\xBC\x9AOnPurchase" +
                                std::to_string(rewardID));
    return asked;
}

void RestoreItem::OnClickRestore() {
    tarnix::IAPManager::Restore();
}

void RestoreItem::NoTransRestore() {
    PlayHint(tips);
}

// The card has to hide itself as well, since ShowCurGiftBag activates a card but hides no other.
void RestoreItem::OnClickBack() {
    if (restorePanel) restorePanel->OnClose();
    gameObject().SetActive(false);
}

// Called by the panel, not by the store; the card is hidden before callBack runs.
void RestoreItem::OnPurchaseSuccess(const std::function<void()>& callBack) {
    gameObject().SetActive(false);
    if (callBack) callBack();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RestoreItem) {
    using namespace economy;
    engine::ComponentTypes::Define<RestoreItem>("RestoreItem")
        .Base<engine::Component>()
        .Field("rewardID", &RestoreItem::rewardID)
        .Field("btn_Purchase", &RestoreItem::btn_Purchase)
        .Field("btn_Restore", &RestoreItem::btn_Restore)
        .Field("btn_close", &RestoreItem::btn_close)
        .Field("tips", &RestoreItem::tips)
        .Field("restorePanel", &RestoreItem::restorePanel);
}
