/*
 * Runs its sub-commands in order with the same notification, calling InitializeMacroCommand once,
 * before the first run.
 */
#include "frame/mvc/MacroCommand.h"

namespace ZtCore {

void MacroCommand::Execute(const Notification& notification) {
    if (!initialized_) {
        initialized_ = true;
        InitializeMacroCommand();
    }
    for (auto& factory : subCommands_) {
        std::unique_ptr<ICommand> c = factory();
        if (c) c->Execute(notification);
    }
}

}  // namespace ZtCore
