/*
 * Draws one step of the daily gold row. InitData takes the amount for its index from KPAdManager
 * and sets colours, highlights and the done mark from two flags. It switches each part on or off
 * explicitly, so it can be called again on the same item whenever the count changes.
 */
#include "economy/DailyGoldItemCtrl.h"

#include <string>

#include "economy/KPAdManager.h"
#include "engine/ComponentTypes.h"

namespace economy {

namespace {
void Show(engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void DailyGoldItemCtrl::InitData(int index, bool isCur, bool isBefore) {
    if (goldNumber) goldNumber->setText(std::to_string(morlen::KPAdManager::Instance()->GetDailyGold(index)));
    // The current step is dark on its highlight; the others are light.
    if (signColor)
        signColor->setColor(isCur ? blackCol : yellowCol);
    else if (indexNumber)
        indexNumber->setColor(isCur ? blackCol : engine::Color::white());
    if (goldNumber) goldNumber->setColor(isCur ? blackCol : engine::Color::white());
    economy::Show(curItemBg, isCur);
    economy::Show(curIndexBg, isCur);
    economy::Show(ok, isBefore);
    // The number gives way to the ok mark: after one ad, item 0 shows ok and item 1 its number.
    if (indexNumber) indexNumber->gameObject().SetActive(!isBefore);
}

}  // namespace economy

ENGINE_COMPONENT_TYPES(DailyGoldItemCtrl) {
    using namespace economy;
    engine::ComponentTypes::Define<DailyGoldItemCtrl>("DailyGoldItemCtrl")
        .Base<engine::Component>()
        .Field("goldNumber", &DailyGoldItemCtrl::goldNumber)
        .Field("indexNumber", &DailyGoldItemCtrl::indexNumber)
        .Field("ok", &DailyGoldItemCtrl::ok)
        .Field("curItemBg", &DailyGoldItemCtrl::curItemBg)
        .Field("curIndexBg", &DailyGoldItemCtrl::curIndexBg)
        .Field("signColor", &DailyGoldItemCtrl::signColor);
}
