// The attribution stand-in: records events and global parameters; deep links arrive when scripted.
#pragma once

#include "engine/services/Attribution.h"
#include "engine/services/LocalService.h"

namespace engine {

class LocalAttribution : public Attribution, public LocalService {
  public:
    LocalAttribution() : LocalService("attribution") {}

    std::string deviceAdid = "local-adid";
    const std::vector<std::pair<std::string, std::string>>& globalParameters() const { return global_; }
    // The SDK reports a deep link in a later frame.
    void SimulateDeepLink(const std::string& url);

    void Init(const std::string& appToken, const std::string& environment) override;
    void TrackEvent(const std::string& token,
                    const std::vector<std::pair<std::string, std::string>>& callbackParams = {}) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    std::string adid() override { return deviceAdid; }

    // Every tracked event with its token, which the log shows only as set or not.
    struct Tracked {
        std::string token;
        std::vector<std::pair<std::string, std::string>> params;
    };
    const std::vector<Tracked>& tracked() const { return tracked_; }

  private:
    std::vector<Tracked> tracked_;
    std::vector<std::pair<std::string, std::string>> global_;
};

}  // namespace engine
