// A receiver of the game-play machine's states.
#pragma once

#include "frame/fsm/GameState.h"
#include "frame/fsm/StateParam.h"

namespace Zt::FSM {

class IGameState {
  public:
    virtual ~IGameState() = default;
    virtual void OnLogin(StateParam<GameState>& param) = 0;
    virtual void OnLevelChanged(StateParam<GameState>& param) = 0;
    virtual void OnMuteChanged(StateParam<GameState>& param) = 0;
};

}  // namespace Zt::FSM
