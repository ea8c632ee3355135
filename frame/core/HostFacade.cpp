/*
 * Gives access to the one host facade and starts it: the core is initialised first, so its
 * services are set before the startup command is registered.
 */
#include "frame/core/HostFacade.h"

#include "frame/Singleton.h"
#include "frame/command/StartupCommand.h"

namespace ZtCore {

HostFacade& HostFacade::Instance() {
    return *::Singleton<HostFacade>::Instance();
}

void HostFacade::Initialize(const Core::EngineCfgPtr& cfg) {
    Core::Initialize(cfg);
    RegisterCommand(EventsEnum::STARTUP, MakeCommandFactory<Zt::Command::StartupCommand>());
}

}  // namespace ZtCore
