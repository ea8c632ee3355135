#pragma once

#include <vector>

#include "frame/mvc/ICommand.h"
#include "frame/mvc/Notification.h"

namespace ZtCore {

// Runs its sub-commands, each made from its factory, in the order they were added.
class MacroCommand : public ICommand {
  public:
    void Execute(const Notification& notification) override;

  protected:
    // Adds the sub-commands; called once before they run.
    virtual void InitializeMacroCommand() {}
    void AddSubCommand(CommandFactory factory) { subCommands_.push_back(std::move(factory)); }

  private:
    std::vector<CommandFactory> subCommands_;
    bool initialized_ = false;
};

}  // namespace ZtCore
