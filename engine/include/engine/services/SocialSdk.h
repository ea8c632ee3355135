// The social SDK: start-up with a completion and a visibility handler, app activation, app events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/Analytics.h"

namespace engine {

class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    // `onHide` is told whether the game is shown (false while the SDK's own screen covers it).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
    virtual bool IsInitialized() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const AnalyticsParams& params) = 0;
    // The deep link the app was opened with, or empty.
    virtual void GetAppLink(std::function<void(const std::string& url)> done) = 0;
};

}  // namespace engine
