/*
 * Gives commands a do-nothing Execute, so a subclass that doesn't override it ignores its
 * notification.
 */
#pragma once

#include "frame/mvc/ICommand.h"
#include "frame/mvc/Notification.h"

namespace ZtCore {

class SimpleCommand : public ICommand {
  public:
    void Execute(const Notification&) override {}
};

}  // namespace ZtCore
