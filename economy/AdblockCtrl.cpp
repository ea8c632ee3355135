/*
 * Runs the card of one gift pack, chosen by rewardID. Start looks up the pack's weapons in
 * UIManager::giftPack, fills the rows once and wires the buttons that swap the short view
 * (go_Part) with the full one (go_All). Purchase follow-ups go through the enclosing AdBlockPanel,
 * found by walking up the parents at the time of each call.
 */
#include "economy/AdblockCtrl.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/AdBlockItem.h"
#include "economy/AdBlockPanel.h"
#include "economy/RestorePanelForIOS.h"
#include "economy/StorePacks.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "screens/Panels.h"
#include "screens/UIManager.h"

namespace economy {

namespace {
// Joins ids with single spaces for the trace: {3, 7} gives "3 7", and an empty list gives an empty
// string.
std::string Ids(const std::vector<int32_t>& ids) {
    std::string out;
    for (int32_t id : ids) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
}
}  // namespace

void AdblockCtrl::Start() {
    auto it = screens::UIManager::giftPack.find(rewardID);
    // A rewardID without an entry leaves weaponList as it was.
    if (it != screens::UIManager::giftPack.end()) weaponList.assign(it->second.begin(), it->second.end());
    if (!init && !weaponList.empty()) {
        init = true;
        // FillWeaponRows runs as an argument of this trace, so dropping the trace line would also
        // leave the rows unfilled.
        screens::Trace(fmt::format("UnPack/AdBlockPanel: pack {} shows weapons {}", rewardID,
                                   Ids(FillWeaponRows(*this, weaponList))));
    }
    // The listeners hold a Ref and test it, because a click may arrive after the component is
    // gone.
    engine::Ref<AdblockCtrl> me(this);
    if (btn_Open)
        listeners_ += btn_Open->onClick.AddListener([me] {
            if (me) me->OnOpen();
        });
    if (btn_Close)
        listeners_ += btn_Close->onClick.AddListener([me] {
            if (me) me->OnClose();
        });
    Wire();
}

void AdblockCtrl::OnOpen() {
    // Both views are needed; with one absent the card keeps its present state rather than going
    // blank.
    if (!go_Part || !go_All) return;
    go_All->SetActive(true);
    go_Part->SetActive(false);
}

void AdblockCtrl::OnClose() {
    if (!go_Part || !go_All) return;
    go_All->SetActive(false);
    go_Part->SetActive(true);
}

void AdblockCtrl::OnIOSClickPurchase(const std::string& sku) {
    auto* screen = gameObject().GetComponentInParent<AdBlockPanel>();
    if (screen && screen->restorePanel) screen->restorePanel->ShowCurGiftBag(sku);
}

bool AdblockCtrl::Recorded() const {
    return StorePacks::GiftPackRecorded(rewardID);
}

void AdblockCtrl::AfterSuccess() {
    auto* screen = gameObject().GetComponentInParent<AdBlockPanel>();
    // Pack 3 closes the whole screen after success. Another pack, or a card with no screen above
    // it, hides just itself.
    if (rewardID == 3 && screen)
        screen->OnClickBack();
    else
        gameObject().SetActive(false);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(AdblockCtrl) {
    using namespace economy;
    engine::ComponentTypes::Define<AdblockCtrl>("AdblockCtrl")
        .Base<engine::Component>()
        .Field("btnPurchase", &AdblockCtrl::btnPurchase)
        .Field("btn_Open", &AdblockCtrl::btn_Open)
        .Field("btn_Close", &AdblockCtrl::btn_Close)
        .Field("go_Part", &AdblockCtrl::go_Part)
        .Field("go_All", &AdblockCtrl::go_All)
        .Field("getIt", &AdblockCtrl::getIt)
        .Field("purchaseText", &AdblockCtrl::purchaseText)
        .Field("tipAni", &AdblockCtrl::tipAni)
        .Field("rewardCoins", &AdblockCtrl::rewardCoins)
        .Field("rewardID", &AdblockCtrl::rewardID);
}
