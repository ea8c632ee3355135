// The splash screen's mediator: "cred" starts the title music, shows the login and enables the button.
#pragma once

#include "frame/mvc/Mediator.h"

class SplashView;

class SplashMediator : public ZtCore::Mediator {
  public:
    static constexpr const char* NAME = "SplashMediator";
    SplashMediator(std::string name, engine::GameObject* view);

    std::vector<std::string> ListNotificationInterests() const override { return {"cred"}; }
    void OnRegister() override;
    void HandleNotification(const ZtCore::Notification& n) override;

    SplashView* splash() const { return splash_.get(); }

  private:
    // The steps "cred" shares with a registration after the tables are loaded.
    void ShowLogin();
    engine::Ref<SplashView> splash_;
};
