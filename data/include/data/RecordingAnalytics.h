// The analytics stand-in that records every call, so tests read them back.
#pragma once

#include <string>
#include <vector>

#include "data/PlayerAnalytics.h"

namespace tarnix {

// Keeps every call as one line: the call's name, then its values joined by "|".
class RecordingAnalytics : public PlayerAnalytics {
  public:
    void LogCoinGet(const std::string& coinType, const std::string& method, long long coinNum,
                    long long coinLeft) override;
    void LogCoinCost(const std::string& coinType, const std::string& method, long long coinNum,
                     long long coinLeft) override;
    void LogItemGet(const std::string& itemType, const std::string& itemName, const std::string& method,
                    int itemNum) override;
    void LogShopTrade(const std::string& shopType, const std::string& itemType, const std::string& itemName,
                      int itemNum, const std::string& coinType, long long coinNum) override;
    void SetAccountLevel(int level) override;

    std::vector<std::string> calls;
};

}  // namespace tarnix
