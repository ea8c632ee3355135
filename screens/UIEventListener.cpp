#include "screens/UIEventListener.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "screens/PanelBase.h"
#include "screens/PanelManager.h"
#include "screens/Panels.h"

void screens::TracePress(const PanelBase& panel, const engine::GameObject& pressed) {
    const PanelManager* m = PanelManager::Instance_noneCreate();
    Trace((m ? m->PathOf(panel) : panel.gameObject().name()) + ": " + pressed.name() + " pressed");
}

ENGINE_COMPONENT_TYPES(UIEventListener) {
    engine::ComponentTypes::Define<::UIEventListener>("UIEventListener").Base<engine::Component>();
}
