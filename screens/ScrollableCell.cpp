/*
 * Holds what a scroll list hands to one of its cells: the owning controller, the item and its
 * index.
 */
#include "screens/ScrollableCell.h"

#include <cmath>

#include "economy/CurrencyAniCtrl.h"
#include "engine/ComponentTypes.h"

namespace screens {

void ScrollableCell::Init(ScrollableAreaController* c, const std::any* item, int index, float height,
                          float width, ScrollableCell* parent) {
    controller = c;
    // Only the pointer is kept; the item stays owned by the controller's data.
    dataObject = item;
    dataIndex = index;
    cellHeight = height;
    cellWidth = width;
    parentCell = parent;
    if (deactivateIfNull) gameObject().SetActive(item != nullptr);
}

// The scene-wide search is done here, at creation, and not repeated at each binding.
void ScrollableCell::OnInit() {
    currencyAniCtrl = engine::FindObjectOfType<economy::CurrencyAniCtrl>();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(ScrollableCell) {
    using namespace screens;
    engine::ComponentTypes::Define<ScrollableCell>("ScrollableCell")
        .Base<engine::Component>()
        .Field("deactivateIfNull", &ScrollableCell::deactivateIfNull);
}
