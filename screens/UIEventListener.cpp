/*
 * Traces a press on a panel's object and registers the listener component.
 */
#include "screens/UIEventListener.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

void screens::TracePress(const PanelBase& panel, const engine::GameObject& pressed) {
    const PanelManager* m = PanelManager::Instance_noneCreate();
    // With no manager, the panel's own object name stands in for its path.
    Trace((m ? m->PathOf(panel) : panel.gameObject().name()) + ": " + pressed.name() + " pressed");
}

ENGINE_COMPONENT_TYPES(UIEventListener) {
    engine::ComponentTypes::Define<::UIEventListener>("UIEventListener").Base<engine::Component>();
}
