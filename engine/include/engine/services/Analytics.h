// The analytics SDKs: the dependency check, events with parameters, user properties, the account and
// its level, level start / finish.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Available is the one success and has the value 0; the other seven each give a kind of
// unavailability.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

using AnalyticsValue = std::variant<long long, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
  public:
    virtual ~Analytics() = default;
    // The status is handed to the callback and not returned, so code that depends on it belongs
    // inside done, not after the call.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void SetLogEnabled(bool on) = 0;
    // A default argument is chosen by the static type of the caller's pointer or reference, not by
    // the override that runs, so overrides should repeat the same empty default.
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAccount(const std::string& accountId) = 0;
    virtual void SetAccountLevel(int level) = 0;
    virtual void LevelStart(const std::string& level) = 0;
    virtual void LevelFinish(const std::string& level) = 0;
};

}  // namespace engine
