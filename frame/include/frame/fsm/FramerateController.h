// Receiver of the game-play machine on the boot object: keeps the configured rates and the scene left last.
#pragma once

#include <string>

#include "engine/Component.h"
#include "frame/fsm/IGameState.h"

class FramerateController : public engine::Component, public Zt::FSM::IGameState {
  public:
    int UIRate = 0;
    int ShootRate = 0;
    // The scene left at the last scene change; the main screen's background reads it.
    static inline std::string preScene;

    // The rates come from the engine configuration (SavePowerFR, FrameRate); they are kept, not applied.
    void OnInit(int savePowerFR, int frameRate);

    void OnLogin(Zt::FSM::StateParam<Zt::FSM::GameState>&) override {}
    void OnMuteChanged(Zt::FSM::StateParam<Zt::FSM::GameState>&) override {}
    // Fails without a LevelChanged record attached.
    void OnLevelChanged(Zt::FSM::StateParam<Zt::FSM::GameState>& param) override;
};
