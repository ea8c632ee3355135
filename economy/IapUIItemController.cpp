/*
 * Decides whether a coin pack item has already been recorded as sold and, once its success display
 * is over, steps the surrounding store screen back.
 */
#include "economy/IapUIItemController.h"

#include "economy/IapUIController.h"
#include "economy/StorePacks.h"
#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

namespace economy {

// The answer is looked up by rewardID, so two items with the same id count as sold together.
bool IapUIItemController::Recorded() const {
    return StorePacks::CoinPackRecorded(rewardID);
}

// The screen is searched for among the parents at call time; an item under no such screen does
// nothing.
void IapUIItemController::AfterSuccess() {
    if (auto* screen = gameObject().GetComponentInParent<IapUIController>()) screen->OnClickBack();
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(IapUIItemController) {
    using namespace economy;
    engine::ComponentTypes::Define<IapUIItemController>("IapUIItemController")
        .Base<engine::Component>()
        .Field("btnPurchase", &IapUIItemController::btnPurchase)
        .Field("getIt", &IapUIItemController::getIt)
        .Field("purchaseText", &IapUIItemController::purchaseText)
        .Field("tipAni", &IapUIItemController::tipAni)
        .Field("rewardCoins", &IapUIItemController::rewardCoins)
        .Field("rewardID", &IapUIItemController::rewardID);
}
