/*
 * Tracks the game's current and previous state plus the last and current scene names, and tells
 * registered receivers about changes. The caller's param travels through all of the callbacks,
 * carrying the payload in obj.
 */
#include "frame/fsm/GamePlayFSM.h"

#include <algorithm>
#include <any>

#include "frame/Singleton.h"
#include "frame/fsm/LevelChanged.h"

namespace Zt::FSM {

GamePlayFSM& GamePlayFSM::Instance() {
    return *Singleton<GamePlayFSM>::Instance();
}

void GamePlayFSM::registerStateReceiver(IGameState* receiver) {
    if (receiver) owner_.push_back(receiver);
}

void GamePlayFSM::removeStateReceiver(IGameState* receiver) {
    owner_.erase(std::remove(owner_.begin(), owner_.end(), receiver), owner_.end());
}

void GamePlayFSM::handleStateChg(StateParam<GameState>& param, GameState state) {
    mPreState = mNowState;
    mNowState = state;
    // Both state fields are overwritten here, so a caller needs to fill in only obj. Going from
    // Logined to LevelChanged, receivers see Logined as the previous state.
    param.NowGameState = state;
    param.prevGameState = mPreState;
    // The copy keeps the loop valid when a callback changes owner_; such changes count from the
    // next call.
    auto receivers = owner_;
    for (IGameState* r : receivers) {
        switch (state) {
            case GameState::Logined:
                r->OnLogin(param);
                break;
            case GameState::MuteChanged:
                r->OnMuteChanged(param);
                break;
            case GameState::LevelChanged:
                r->OnLevelChanged(param);
                // The first receiver sees the names before the change, later ones after it.
                if (const auto* lc = std::any_cast<LevelChanged>(&param.obj)) {
                    lastScene = lc->curLevel;
                    curScene = lc->targetLevel;
                }
                break;
            default:
                break;
        }
    }
}

void GamePlayFSM::Reset() {
    initOK = false;
    mPreState = mNowState = GameState::None;
    owner_.clear();
    lastScene.clear();
    // Scene tracking starts again from "Splash", and receivers must register anew after the clear
    // above.
    curScene = "Splash";
}

}  // namespace Zt::FSM
