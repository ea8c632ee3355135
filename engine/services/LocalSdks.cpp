// The analytics, attribution and social stand-ins.
#include <cstdio>

#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalSocialSdk.h"

namespace engine {

namespace {
// Doubles print with %g, so six significant digits at most: 3.0 becomes "3" and 1234567.0 becomes
// "1.23457e+06". The last line throws if the value holds neither a number type above nor a string,
// so a new alternative in AnalyticsValue needs its own branch here.
std::string ValueText(const AnalyticsValue& v) {
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    return std::get<std::string>(v);
}
const char* StatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the named enumerators.
    return "UnavailableOther";
}
}  // namespace

// One "key=value" text per parameter, in the order params iterates: level with 3 becomes
// "level=3". LocalSocialSdk uses it too, so both logs write parameters alike.
std::vector<std::string> LocalAnalytics::ParamTexts(const AnalyticsParams& params) {
    std::vector<std::string> out;
    for (auto& [k, v] : params) out.push_back(k + "=" + ValueText(v));
    return out;
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Record("CheckAndFixDependencies");
    // Copied now, so a change to dependencyStatus after the call doesn't alter the answer already
    // on its way.
    DependencyStatus s = dependencyStatus;
    Later([this, s, done = std::move(done)] {
        Record("DependencyStatus", {StatusName(s)});
        // The result is recorded first, so the log has it ahead of whatever the callback records,
        // and also when there is no callback.
        if (done) done(s);
    });
}

void LocalAnalytics::Start(const std::string& appKey, const std::string& channel) {
    // Only the masked form of the key reaches the log.
    Record("Start", {Masked(appKey), channel});
}

void LocalAnalytics::SetLogEnabled(bool on) {
    logEnabled_ = on;
    Record("SetLogEnabled", {on ? "true" : "false"});
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    std::vector<std::string> rec{name};
    for (auto& p : ParamTexts(params)) rec.push_back(p);
    Record("LogEvent", rec);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {name, value});
}

void LocalAnalytics::SetAccount(const std::string& accountId) {
    Record("SetAccount", {accountId});
}

void LocalAnalytics::SetAccountLevel(int level) {
    accountLevel_ = level;
    Record("SetAccountLevel", {std::to_string(level)});
}

void LocalAnalytics::LevelStart(const std::string& level) {
    Record("LevelStart", {level});
}
void LocalAnalytics::LevelFinish(const std::string& level) {
    Record("LevelFinish", {level});
}

void LocalAttribution::SimulateDeepLink(const std::string& url) {
    Later([this, url] { onDeepLink.Invoke(url); });
}

void LocalAttribution::Init(const std::string& appToken, const std::string& environment) {
    Record("Init", {Masked(appToken), environment});
}

void LocalAttribution::TrackEvent(const std::string& token,
                                  const std::vector<std::pair<std::string, std::string>>& params) {
    // The list keeps the full token, while the log line below gets the masked one; compare tokens
    // against the list.
    tracked_.push_back({token, params});
    std::vector<std::string> rec{Masked(token)};
    for (auto& [k, v] : params) rec.push_back(k + "=" + v);
    Record("TrackEvent", rec);
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    global_.emplace_back(key, value);
    Record("AddGlobalCallbackParameter", {key, value});
}

void LocalSocialSdk::SimulateVisibility(bool isGameShown) {
    Later([this, isGameShown] {
        // onHide_ is looked up when this runs, so a handler set by Init in the meantime is the one
        // called. The argument is true when the game is shown, despite the handler's name.
        if (onHide_) onHide_(isGameShown);
    });
}

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    Record("Init");
    // Stored even when initialization is set never to complete, so visibility changes still reach
    // the game.
    onHide_ = std::move(onHide);
    // No completion callback comes in this case, and initialized_ keeps its value.
    if (!initCompletes) return;
    Later([this, done = std::move(onInitComplete)] {
        // Read when the answer runs. The callback is called after a failed start as well, so being
        // called is no proof of success.
        initialized_ = initSucceeds;
        if (done) done();
    });
}

void LocalSocialSdk::ActivateApp() {
    Record("ActivateApp");
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const AnalyticsParams& params) {
    std::vector<std::string> rec{name};
    // Goes through the same %g text as other numbers, which hides the float's rounding: 0.99f is
    // logged as "0.99". With no value the entry is left out, so the parameters follow the name
    // directly.
    if (valueToSum) rec.push_back(ValueText(static_cast<double>(*valueToSum)));
    for (auto& p : LocalAnalytics::ParamTexts(params)) rec.push_back(p);
    Record("LogAppEvent", rec);
}

void LocalSocialSdk::GetAppLink(std::function<void(const std::string&)> done) {
    Record("GetAppLink");
    // The link is fixed at the call, and the callback needs no access to this object when it runs.
    std::string link = appLink;
    Later([link, done = std::move(done)] {
        if (done) done(link);
    });
}

}  // namespace engine
