/*
 * Sends player analytics to the service installed in DataHooks, or to an in-process recorder while
 * none is installed. The choice is made anew on every call, so a newly installed service is used
 * from the next Analytics::Get(). The recorder turns each event into one line of text in calls,
 * its fields joined by '|' in parameter order.
 */
#include "data/PlayerAnalytics.h"

#include "data/DataHooks.h"
#include "engine/Application.h"

namespace tarnix {

namespace {
// The stand-in while no analytics service is installed.
std::shared_ptr<RecordingAnalytics>& recording() {
    static std::shared_ptr<RecordingAnalytics> s = std::make_shared<RecordingAnalytics>();
    return s;
}
PlayerAnalytics* sink() {
    if (auto& installed = DataHooks::Get().analytics) return installed.get();
    return recording().get();
}
}  // namespace

void RecordingAnalytics::LogCoinGet(const std::string& t, const std::string& m, long long n, long long left) {
    calls.push_back("LogCoinGet|" + t + "|" + m + "|" + std::to_string(n) + "|" + std::to_string(left));
}
void RecordingAnalytics::LogCoinCost(const std::string& t, const std::string& m, long long n,
                                     long long left) {
    calls.push_back("LogCoinCost|" + t + "|" + m + "|" + std::to_string(n) + "|" + std::to_string(left));
}
void RecordingAnalytics::LogItemGet(const std::string& t, const std::string& name, const std::string& m,
                                    int n) {
    calls.push_back("LogItemGet|" + t + "|" + name + "|" + m + "|" + std::to_string(n));
}
void RecordingAnalytics::LogShopTrade(const std::string& shop, const std::string& t, const std::string& name,
                                      int n, const std::string& coinType, long long coinNum) {
    calls.push_back("LogShopTrade|" + shop + "|" + t + "|" + name + "|" + std::to_string(n) + "|" + coinType +
                    "|" + std::to_string(coinNum));
}
void RecordingAnalytics::SetAccountLevel(int level) {
    calls.push_back("SetAccountLevel|" + std::to_string(level));
}

PlayerAnalytics& Analytics::Get() {
    return *sink();
}
RecordingAnalytics* Analytics::Recording() {
    // Null when the installed service is not a RecordingAnalytics, so check the result before
    // reading calls.
    return dynamic_cast<RecordingAnalytics*>(sink());
}
void Analytics::Reset() {
    // The old recorder is freed once nothing else shares it, so a reference or pointer taken
    // earlier must not be used after a reset.
    recording() = std::make_shared<RecordingAnalytics>();
}

namespace {
[[maybe_unused]] const bool resetRegistered = [] {
    // Runs during static initialisation; the bool only gives the lambda a place to run.
    engine::Application::OnReset(engine::ResetStage::Data, &Analytics::Reset);
    return true;
}();
}  // namespace

}  // namespace tarnix
