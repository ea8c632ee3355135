// Tells its receivers of log-in, mute changes and scene changes, and remembers the current and last scene.
#pragma once

#include <string>
#include <vector>

#include "frame/fsm/GameState.h"
#include "frame/fsm/IGameState.h"
#include "frame/fsm/StateParam.h"

namespace Zt::FSM {

class GamePlayFSM {
  public:
    static GamePlayFSM& Instance();

    void registerStateReceiver(IGameState* receiver);
    void removeStateReceiver(IGameState* receiver);
    // Writes the previous and new state into `param`, then calls the receivers in order. A receiver that
    // fails stops the pass (the failure reaches the caller).
    void handleStateChg(StateParam<GameState>& param, GameState state);

    bool InitOK() const { return initOK; }
    void setInitOK(bool v) { initOK = v; }
    const std::string& LastScene() const { return lastScene; }
    const std::string& CurScene() const { return curScene; }
    GameState PreState() const { return mPreState; }
    GameState NowState() const { return mNowState; }
    const std::vector<IGameState*>& Owner() const { return owner_; }
    void Reset();

  private:
    bool initOK = false;
    GameState mPreState = GameState::None;
    GameState mNowState = GameState::None;
    std::vector<IGameState*> owner_;
    std::string lastScene;
    std::string curScene = "Splash";
};

}  // namespace Zt::FSM
