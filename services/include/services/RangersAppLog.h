// The app-log reporter: one typed record per kind of happening. Its delivery sends nothing yet.
#pragma once

#include <string>
#include <vector>

class RangersAppLog {
  public:
    static inline bool active = true;

    static void Init();
    static void LogSignup(const std::string& uid);
    static void LogLogin();
    // The event name is not used; the fields go nowhere.
    static void Report(const std::string& evtName,
                       const std::vector<std::pair<std::string, std::string>>& evtParams);
    static void LogCoinGet(const std::string& coinType, const std::string& method, int coinNum, int coinLeft);
    static void LogCoinCost(const std::string& coinType, const std::string& method, int coinNum,
                            int coinLeft);
    static void LogItemGet(const std::string& itemType, const std::string& itemName,
                           const std::string& method, int itemNum);
    static void LogItemCost(const std::string& itemType, const std::string& itemName,
                            const std::string& method, int itemNum);
    static void LogShopTrade(const std::string& shopType, const std::string& itemType,
                             const std::string& itemName, int itemNum, const std::string& coinType,
                             int coinNum);
    static void LogModuleConversion(int moduleId, const std::string& moduleName);
    static void LogInitInfo(const std::string& coinType, int coinLeft);

    // The record last handed to Report, for tests: event name and fields in order.
    static inline std::string lastEvent;
    static inline std::vector<std::pair<std::string, std::string>> lastFields;
};
