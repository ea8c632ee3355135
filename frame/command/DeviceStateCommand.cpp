#include "frame/command/DeviceStateCommand.h"

#include <memory>
#include <vector>

#include "frame/AsyncTask.h"
#include "frame/core/Core.h"
#include "frame/fsm/DeviceFSM.h"

namespace Zt::Command {

namespace {
// The command object ends with its notification; the receiver it registers must live on.
std::vector<std::unique_ptr<DeviceStateCommand>>& receivers() {
    static std::vector<std::unique_ptr<DeviceStateCommand>> r;
    return r;
}
}  // namespace

void DeviceStateCommand::Execute(const ZtCore::Notification&) {
    if (!ZtCore::Core::DevFSM) return;
    receivers().push_back(std::make_unique<DeviceStateCommand>());
    ZtCore::Core::DevFSM->registerStateReceiver(receivers().back().get());
}

void DeviceStateCommand::OnPaused(FSM::StateParam<FSM::DeviceState>&) {
    if (ZtCore::IDataCore* dc = ZtCore::Core::DCore) dc->asyncSavePlayer(nullptr);
}

void DeviceStateCommand::OnQuit(FSM::StateParam<FSM::DeviceState>&) {
    if (ZtCore::IDataCore* dc = ZtCore::Core::DCore)
        dc->asyncSavePlayer([] {
            if (Util::AsyncTask* w = ZtCore::Core::ThreadTask) w->Quit();
        });
}

void DeviceStateCommand::ReleaseReceivers() {
    for (auto& r : receivers()) FSM::DeviceFSM::Instance().removeStateReceiver(r.get());
    receivers().clear();
}

}  // namespace Zt::Command
