/*
 * Insets a rect transform once at start when the safe area is shorter than the screen, using
 * configured offsets rather than the measured gap.
 */
#include "screens/FullScreenAdapter.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "screens/UIManager.h"

namespace screens {

void FullScreenAdapter::Start() {
    if (!trans) trans = GetComponent<engine::RectTransform>();
    if (!trans) return;
    // With a screen height of 2400, a safe area of 2400 changes nothing, while 2300 applies the
    // offsets in full.
    if (engine::Screen::safeArea().height >= static_cast<float>(engine::Screen::height())) return;
    engine::Vector2 max = trans->offsetMax(), min = trans->offsetMin();
    // Only the axis for the current layout is replaced; the other keeps the values read above.
    if (UIManager::isHorizontalVersion) {
        max.x = topOffset;
        min.x = bottomOffset;
    } else {
        max.y = topOffset;
        min.y = bottomOffset;
    }
    trans->setOffsetMax(max);
    trans->setOffsetMin(min);
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(FullScreenAdapter) {
    using namespace screens;
    engine::ComponentTypes::Define<FullScreenAdapter>("FullScreenAdapter")
        .Base<engine::Component>()
        .Field("topOffset", &FullScreenAdapter::topOffset)
        .Field("bottomOffset", &FullScreenAdapter::bottomOffset)
        .Field("trans", &FullScreenAdapter::trans);
}
