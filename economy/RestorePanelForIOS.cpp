/*
 * Unfolds the restore panel on the card of one pack and folds it again, using the scale of point.
 * ShowCurGiftBag goes from a store sku to a pack number to a card, and OnPurchaseSuccess sends a
 * finished sale back to that card.
 */
#include "economy/RestorePanelForIOS.h"

#include <functional>
#include <string>

#include "economy/AdBlockPanel.h"
#include "economy/RestoreItem.h"
#include "economy/StorePacks.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "screens/Panels.h"

namespace economy {

// Packs outside 1 to 3 give null, as does an unset card, so callers have to test the result.
RestoreItem* RestorePanelForIOS::Item(int pack) const {
    switch (pack) {
        case 1:
            return restoreItem_1.get();
        case 2:
            return restoreItem_2.get();
        case 3:
            return restoreItem_3.get();
        default:
            return nullptr;
    }
}

void RestorePanelForIOS::ShowCurGiftBag(const std::string& sku) {
    // An sku without a card still unfolds the panel, but activates nothing.
    if (RestoreItem* item = Item(StorePacks::PackOf(sku))) item->gameObject().SetActive(true);
    // The clip unfolds the panel; nothing plays its curves here, so it stands unfolded at once.
    if (point) point->setLocalScale({1, 1, 1});
    if (mAni && mAni->GetState(Clip)) mAni->Play(Clip);
    screens::Trace("UnPack/AdBlockPanel: restore panel on " + sku);
}

void RestorePanelForIOS::OnClose() {
    // A width of 0 hides the panel while its object stays active.
    if (point) point->setLocalScale({0, 1, 1});
    screens::Trace("UnPack/AdBlockPanel: restore panel folded");
}

// callBack is run by the card, so it is not called when no card matches rewardId.
void RestorePanelForIOS::OnPurchaseSuccess(int rewardId, const std::function<void()>& callBack) {
    OnClose();
    if (RestoreItem* item = Item(rewardId)) item->OnPurchaseSuccess(callBack);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(RestorePanelForIOS) {
    using namespace economy;
    engine::ComponentTypes::Define<RestorePanelForIOS>("RestorePanelForIOS")
        .Base<engine::Component>()
        .Field("restoreItem_1", &RestorePanelForIOS::restoreItem_1)
        .Field("restoreItem_2", &RestorePanelForIOS::restoreItem_2)
        .Field("restoreItem_3", &RestorePanelForIOS::restoreItem_3)
        .Field("mAni", &RestorePanelForIOS::mAni)
        .Field("point", &RestorePanelForIOS::point);
}
