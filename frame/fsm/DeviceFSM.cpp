/*
 * Tracks the device's current and previous state and passes changes on to registered receivers.
 * handleStateChg updates the pair first, then calls the receiver method that fits the new state,
 * in order of registration.
 */
#include "frame/fsm/DeviceFSM.h"

#include <algorithm>

#include "frame/Singleton.h"

namespace Zt::FSM {

DeviceFSM::DeviceFSM() : rtPlatform(engine::Application::platform()) {}

DeviceFSM& DeviceFSM::Instance() {
    return *Singleton<DeviceFSM>::Instance();
}

void DeviceFSM::registerStateReceiver(IDeviceState* receiver) {
    // Null is ignored, but a receiver registered twice is called twice; one removal takes off both
    // entries.
    if (receiver) owner_.push_back(receiver);
}

void DeviceFSM::removeStateReceiver(IDeviceState* receiver) {
    owner_.erase(std::remove(owner_.begin(), owner_.end(), receiver), owner_.end());
}

void DeviceFSM::handleStateChg(DeviceState state) {
    mPreState = mNowState;
    mNowState = state;
    StateParam<DeviceState> param;
    param.NowGameState = state;
    param.prevGameState = mPreState;
    // Walking a copy lets callbacks register or remove receivers. A receiver removed meanwhile is
    // still called this round, so it must stay alive until the round ends.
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
            default:
                break;
        }
    }
}

void DeviceFSM::Reset() {
    mPreState = mNowState = DeviceState::None;
    owner_.clear();
}

}  // namespace Zt::FSM
