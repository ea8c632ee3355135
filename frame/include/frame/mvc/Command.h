// Commands of the notification frame: one made afresh for each notification it is registered for.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/mvc/Notification.h"

namespace ZtCore {

class ICommand {
  public:
    virtual ~ICommand() = default;
    virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::unique_ptr<ICommand>()>;

template <class T>
CommandFactory MakeCommandFactory() {
    return [] { return std::make_unique<T>(); };
}

class SimpleCommand : public ICommand {
  public:
    void Execute(const Notification&) override {}
};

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
