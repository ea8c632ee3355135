/*
 * Passes a button's enter call on to the assigned GameEnterCtrl, and does nothing when none is
 * assigned.
 */
#include "screens/BtnEnterEvent.h"

#include <cmath>

#include "engine/ComponentTypes.h"
#include "screens/GameEnterCtrl.h"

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
