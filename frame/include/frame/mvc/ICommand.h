// The command of the notification frame: one made afresh for each notification it is registered for.
#pragma once

#include <functional>
#include <memory>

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

}  // namespace ZtCore
