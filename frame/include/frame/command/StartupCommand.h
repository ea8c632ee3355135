// "startup": loads the configuration on the worker, then makes the device-state command a receiver.
#pragma once

#include "frame/mvc/MacroCommand.h"

namespace Zt::Command {

class StartupCommand : public ZtCore::MacroCommand {
  protected:
    void InitializeMacroCommand() override;
};

}  // namespace Zt::Command
