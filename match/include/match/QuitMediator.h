#pragma once

#include <string>
#include <vector>

#include "frame/mvc/Mediator.h"

class QuitView;

// The quit dialog's go-between: "quit" (a quit button, the settings) opens it.
class QuitMediator : public ZtCore::Mediator {
  public:
    static constexpr const char* NAME = "QuitMediator";
    using Mediator::Mediator;
    std::vector<std::string> ListNotificationInterests() const override { return {"quit"}; }
    void HandleNotification(const ZtCore::Notification& n) override;

  private:
    QuitView* view() const;
};
