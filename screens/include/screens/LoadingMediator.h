/*
 * Registers for the loading notifications and holds the LoadingView they concern.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "frame/mvc/Mediator.h"
#include "screens/LoadingView.h"

namespace screens {

class LoadingMediator : public ZtCore::Mediator {
  public:
    static inline const std::string NAME = "LoadingMediator";
    LoadingMediator(std::string name, engine::GameObject* view);

    // The names are matched as plain strings, so a notification handled in HandleNotification must
    // also be listed here to arrive.
    std::vector<std::string> ListNotificationInterests() const override {
        return {"loading", "loadpro", "loadmute"};
    }
    void HandleNotification(const ZtCore::Notification& n) override;

  private:
    engine::Ref<LoadingView> view;
};

}  // namespace screens
