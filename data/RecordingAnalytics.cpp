/*
 * Keeps analytics events in memory as text instead of sending them, so that they can be read back
 * from calls in the order they were logged. Each entry starts with the method's name, followed by
 * its arguments in parameter order.
 */
#include "data/RecordingAnalytics.h"

#include <string>

namespace tarnix {

void RecordingAnalytics::LogCoinGet(const std::string& t, const std::string& m, long long n, long long left) {
    // For example, t "gold", m "quest", n 5 and left 20 give "LogCoinGet|gold|quest|5|20".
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
    // The item count comes before the coin type and the coin amount is last; code that compares
    // entries depends on this order.
    calls.push_back("LogShopTrade|" + shop + "|" + t + "|" + name + "|" + std::to_string(n) + "|" + coinType +
                    "|" + std::to_string(coinNum));
}
void RecordingAnalytics::SetAccountLevel(int level) {
    calls.push_back("SetAccountLevel|" + std::to_string(level));
}

}  // namespace tarnix
