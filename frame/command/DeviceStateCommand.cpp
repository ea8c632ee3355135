#include "frame/command/DeviceStateCommand.h"

#include <memory>
#include <vector>

#include "frame/AsyncTask.h"
#include "frame/Singleton.h"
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
    // The engine's reset may have dropped the state machine already: nothing to remove from then.
    if (FSM::DeviceFSM* fsm = ::Singleton<FSM::DeviceFSM>::Existing())
        for (auto& r : receivers()) fsm->removeStateReceiver(r.get());
    receivers().clear();
}

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
    engine::Application::OnReset(engine::ResetStage::Frame, &DeviceStateCommand::ReleaseReceivers);
    return true;
}();
}  // namespace

}  // namespace Zt::Command
