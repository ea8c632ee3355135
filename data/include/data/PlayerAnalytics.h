// The analytics calls of the player state and the merge save. The platform services fill `tarnix::Analytics`
// with their RangersAppLog calls at start-up; until then every call is recorded here, so tests read them
// back.
#pragma once

#include <string>

namespace tarnix {

class PlayerAnalytics {
  public:
    virtual ~PlayerAnalytics() = default;
    // RangersAppLog::LogCoinGet / LogCoinCost: currency name, reason, amount, balance after.
    virtual void LogCoinGet(const std::string& coinType, const std::string& method, long long coinNum,
                            long long coinLeft) = 0;
    virtual void LogCoinCost(const std::string& coinType, const std::string& method, long long coinNum,
                             long long coinLeft) = 0;
    // RangersAppLog::LogItemGet.
    virtual void LogItemGet(const std::string& itemType, const std::string& itemName,
                            const std::string& method, int itemNum) = 0;
    // RangersAppLog::LogShopTrade.
    virtual void LogShopTrade(const std::string& shopType, const std::string& itemType,
                              const std::string& itemName, int itemNum, const std::string& coinType,
                              long long coinNum) = 0;
    // The boot object's analytics account: its level is set to 1 at the first login.
    virtual void SetAccountLevel(int level) = 0;
};

}  // namespace tarnix
