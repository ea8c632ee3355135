// The analytics calls of the player state and the merge save. The platform services fill `tarnix::Analytics`
// with their RangersAppLog calls at start-up; until then every call is recorded here, so tests read them
// back.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

struct Analytics {
    // The one sink: DataHooks::analytics, or a RecordingAnalytics while none is installed.
    static PlayerAnalytics& Get();
    // The recording stand-in, or null while an analytics service is installed.
    static RecordingAnalytics* Recording();
    // A fresh recording stand-in (the engine's reset).
    static void Reset();
};

}  // namespace tarnix
