#include "screens/BtnEnterEvent.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "frame/ComEventCenter.h"
#include "game/GameRandom.h"
#include "screens/GameEnterCtrl.h"
#include "screens/Panels.h"

namespace screens {

void BtnEnterEvent::OnBtnEnter() {
    if (gameEnterCtrl) gameEnterCtrl->OnEnter();
}

}  // namespace screens

ENGINE_COMPONENT_TYPES(BtnEnterEvent) {
    using namespace screens;
    engine::ComponentTypes::Define<BtnEnterEvent>("BtnEnterEvent")
        .Base<engine::Component>()
        .Field("gameEnterCtrl", &BtnEnterEvent::gameEnterCtrl);
}
