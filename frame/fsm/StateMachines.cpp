/*
 * Implements two state machines of the same build, one for the device and one for the game, each
 * reached through its own singleton. A change shifts the current state into the previous one, then
 * calls the matching method on the registered receivers in order. The device machine makes its own
 * param, while the game machine fills in the caller's, whose obj may carry a LevelChanged that
 * updates the scene names.
 */
#include <algorithm>

#include "frame/Singleton.h"
#include "frame/fsm/DeviceFSM.h"
#include "frame/fsm/GamePlayFSM.h"

namespace Zt::FSM {

// The platform is read once, at construction; Reset leaves it as it is.
DeviceFSM::DeviceFSM() : rtPlatform(engine::Application::platform()) {}

DeviceFSM& DeviceFSM::Instance() {
    return *Singleton<DeviceFSM>::Instance();
}

void DeviceFSM::registerStateReceiver(IDeviceState* receiver) {
    if (receiver) owner_.push_back(receiver);
}

void DeviceFSM::removeStateReceiver(IDeviceState* receiver) {
    // Removes every entry equal to the pointer, and does nothing if it isn't registered.
    owner_.erase(std::remove(owner_.begin(), owner_.end(), receiver), owner_.end());
}

void DeviceFSM::handleStateChg(DeviceState state) {
    // The order matters: the old state must be saved before it is overwritten. After GamePaused, a
    // GameResume gives GamePaused as previous and GameResume as current.
    mPreState = mNowState;
    mNowState = state;
    StateParam<DeviceState> param;
    param.NowGameState = state;
    param.prevGameState = mPreState;
    auto receivers = owner_;
    for (IDeviceState* r : receivers) {
        switch (state) {
            case DeviceState::GameLaunched:
                r->OnGameLaunched(param);
                break;
            case DeviceState::GamePaused:
                r->OnPaused(param);
                break;
            case DeviceState::GameResume:
                r->OnResume(param);
                break;
            case DeviceState::GameQuit:
                r->OnQuit(param);
                break;
            // States without a case still move the pair on, but no receiver is called.
            default:
                break;
        }
    }
}

void DeviceFSM::Reset() {
    mPreState = mNowState = DeviceState::None;
    owner_.clear();
}

GamePlayFSM& GamePlayFSM::Instance() {
    return *Singleton<GamePlayFSM>::Instance();
}

void GamePlayFSM::registerStateReceiver(IGameState* receiver) {
    if (receiver) owner_.push_back(receiver);
}

void GamePlayFSM::removeStateReceiver(IGameState* receiver) {
    owner_.erase(std::remove(owner_.begin(), owner_.end(), receiver), owner_.end());
}

// The param is passed by reference, so what one receiver changes in it is seen by the next
// receiver and by the caller.
void GamePlayFSM::handleStateChg(StateParam<GameState>& param, GameState state) {
    mPreState = mNowState;
    mNowState = state;
    param.NowGameState = state;
    param.prevGameState = mPreState;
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
    // Drops the pointers only; the receivers themselves aren't deleted.
    owner_.clear();
    lastScene.clear();
    curScene = "Splash";
}

}  // namespace Zt::FSM
