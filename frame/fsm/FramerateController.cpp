/*
 * Stores two frame rates, also registered as component fields, and records the scene being left
 * when the level changes.
 */
#include "frame/fsm/FramerateController.h"

#include "engine/ComponentTypes.h"
#include "engine/Object.h"
#include "frame/fsm/LevelChanged.h"

void FramerateController::OnInit(int savePowerFR, int frameRate) {
    UIRate = savePowerFR;
    ShootRate = frameRate;
}

void FramerateController::OnLevelChanged(Zt::FSM::StateParam<Zt::FSM::GameState>& param) {
    if (param.NowGameState != Zt::FSM::GameState::LevelChanged) return;
    // The pointer form of any_cast gives null for an empty or differently typed payload, so both
    // cases end in the exception below.
    const auto* lc = std::any_cast<Zt::FSM::LevelChanged>(&param.obj);
    if (!lc) throw engine::Exception("FramerateController OnLevelChanged: the state carries no LevelChanged");
    preScene = lc->curLevel;
}

ENGINE_COMPONENT_TYPES(FramerateController) {
    engine::ComponentTypes::Define<FramerateController>("FramerateController")
        .Base<engine::Component>()
        .Field("UIRate", &FramerateController::UIRate)
        .Field("ShootRate", &FramerateController::ShootRate);
}
