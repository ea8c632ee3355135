/*
 * Builds the startup macro from two subcommands, added in this order: the table load, then the
 * device-state receiver.
 */
#include "frame/command/StartupCommand.h"

#include "frame/command/DeviceStateCommand.h"
#include "frame/command/ReadCfgCommand.h"

namespace Zt::Command {

void StartupCommand::InitializeMacroCommand() {
    AddSubCommand(ZtCore::MakeCommandFactory<ReadCfgCommand>());
    AddSubCommand(ZtCore::MakeCommandFactory<DeviceStateCommand>());
}

}  // namespace Zt::Command
