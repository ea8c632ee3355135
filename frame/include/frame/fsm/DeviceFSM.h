// Follows the app's pause, resume and quit and tells its receivers.
#pragma once

#include <vector>

#include "engine/Application.h"
#include "frame/fsm/DeviceState.h"
#include "frame/fsm/IDeviceState.h"

namespace Zt::FSM {

class DeviceFSM {
  public:
    DeviceFSM();
    static DeviceFSM& Instance();

    // A null receiver is ignored; the same receiver may be added twice and is then called twice.
    void registerStateReceiver(IDeviceState* receiver);
    void removeStateReceiver(IDeviceState* receiver);
    void handleStateChg(DeviceState state);

    DeviceState PreState() const { return mPreState; }
    DeviceState NowState() const { return mNowState; }
    const std::vector<IDeviceState*>& Owner() const { return owner_; }
    // Back to the first state with no receivers (tests and restarts).
    void Reset();

  private:
    DeviceState mPreState = DeviceState::None;
    DeviceState mNowState = DeviceState::None;
    std::vector<IDeviceState*> owner_;
    engine::RuntimePlatform rtPlatform;
};

}  // namespace Zt::FSM
