// Receiver of the device states: asks the match proxy to save on pause and quit.
#pragma once

#include "frame/fsm/IDeviceState.h"
#include "frame/mvc/SimpleCommand.h"

namespace Zt::Command {

class DeviceStateCommand : public ZtCore::SimpleCommand, public FSM::IDeviceState {
  public:
    // Registers a receiver of the core's device machine that lives for the run.
    void Execute(const ZtCore::Notification& notification) override;

    void OnGameLaunched(FSM::StateParam<FSM::DeviceState>&) override {}
    void OnPaused(FSM::StateParam<FSM::DeviceState>& param) override;
    void OnResume(FSM::StateParam<FSM::DeviceState>&) override {}
    void OnQuit(FSM::StateParam<FSM::DeviceState>& param) override;

    // The receivers registered so far (they outlive the command that made them).
    static void ReleaseReceivers();
};

}  // namespace Zt::Command
