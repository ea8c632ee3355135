// The analytics stand-in: records every call; the dependency check answers with a scripted status.
#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/LocalService.h"

namespace engine {

class LocalAnalytics : public Analytics, public LocalService {
  public:
    LocalAnalytics() : LocalService("analytics") {}

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    int accountLevel() const { return accountLevel_; }
    bool logEnabled() const { return logEnabled_; }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void Start(const std::string& appKey, const std::string& channel) override;
    void SetLogEnabled(bool on) override;
    void LogEvent(const std::string& name, const AnalyticsParams& params = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAccount(const std::string& accountId) override;
    void SetAccountLevel(int level) override;
    void LevelStart(const std::string& level) override;
    void LevelFinish(const std::string& level) override;

    // "name=value" texts of parameters, as the transcript shows them.
    static std::vector<std::string> ParamTexts(const AnalyticsParams& params);

  private:
    int accountLevel_ = 0;
    bool logEnabled_ = false;
};

}  // namespace engine
