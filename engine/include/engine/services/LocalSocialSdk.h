// The social SDK stand-in: start-up completes (or never does) as scripted; visibility changes on request.
#pragma once

#include "engine/services/LocalService.h"
#include "engine/services/SocialSdk.h"

namespace engine {

class LocalSocialSdk : public SocialSdk, public LocalService {
  public:
    LocalSocialSdk() : LocalService("social") {}

    // False: Init never completes.
    bool initCompletes = true;
    // False: Init completes without initialising the SDK.
    bool initSucceeds = true;
    std::string appLink;
    // The SDK covers or uncovers the game; the visibility handler is told in a later frame.
    void SimulateVisibility(bool isGameShown);

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    bool IsInitialized() override { return initialized_; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const AnalyticsParams& params) override;
    void GetAppLink(std::function<void(const std::string&)> done) override;

  private:
    bool initialized_ = false;
    std::function<void(bool)> onHide_;
};

}  // namespace engine
