// Starts, changes and stops the background music when the mute state or the scene changes.
#pragma once

#include "engine/Component.h"
#include "frame/fsm/IGameState.h"

class BGMusic : public engine::Component, public Zt::FSM::IGameState {
  public:
    void OnLogin(Zt::FSM::StateParam<Zt::FSM::GameState>& param) override;
    void OnMuteChanged(Zt::FSM::StateParam<Zt::FSM::GameState>& param) override;
    void OnLevelChanged(Zt::FSM::StateParam<Zt::FSM::GameState>& param) override;
};
