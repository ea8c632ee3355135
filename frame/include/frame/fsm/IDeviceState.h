// A receiver of the device machine's states.
#pragma once

#include "frame/fsm/DeviceState.h"
#include "frame/fsm/StateParam.h"

namespace Zt::FSM {

class IDeviceState {
  public:
    virtual ~IDeviceState() = default;
    virtual void OnGameLaunched(StateParam<DeviceState>& param) = 0;
    virtual void OnPaused(StateParam<DeviceState>& param) = 0;
    virtual void OnResume(StateParam<DeviceState>& param) = 0;
    virtual void OnQuit(StateParam<DeviceState>& param) = 0;
};

}  // namespace Zt::FSM
